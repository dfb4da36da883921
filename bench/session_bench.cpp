// Keeping and resuming a session of a large list. A keep appends what is new, so its cost
// follows the phrases added since the last keep, not the list's size; a checkpoint (a
// rewrite of the whole file) is the cost keeping paid every time before. Resuming reads
// the file straight into the list: its peak memory is compared with the list's own. The
// version 1 JSON session and a compact-JSON encoding of the same entries show what a JSON
// reader costs for the same list.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "harvest/files/phrase_provenance.h"
#include "harvest/files/session_file.h"
#include "harvest/files/session_journal.h"
#include "harvested_list.h"

namespace {

using longtail::PhraseList;

std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

// The settings of a run of one seed whose chains stand halfway down `list`.
longtail::HarvestSession SettingsOf(const PhraseList& list) {
  longtail::HarvestSession meta;
  meta.seeds = {list.Item(0)};
  meta.endpoints.sources = {"soso", "baidu"};
  meta.chains = {{"soso", list.Count() / 2}, {"baidu", list.Count() / 3}};
  return meta;
}

// Reads the session at `path` into a list as a resume does, and lets it go; returns what
// the read added to the peak resident memory, in MB.
double ReadMeasured(benchmark::State& state, const std::string& path) {
  bench_support::ResetPeakRss();
  const long long before = bench_support::StatusKb("VmRSS");
  PhraseList list;
  longtail::HarvestSession session;
  longtail::SessionTail tail;
  std::string error;
  if (longtail::ReadSession(path, session, list, &tail, error) != longtail::SessionReadStatus::Ok)
    state.SkipWithError(error.c_str());
  return bench_support::PeakGrowthMb(before);
}

// A keep after range(1) phrases were added to a list of range(0) already kept.
void BM_KeepAppend(benchmark::State& state) {
  const int base = static_cast<int>(state.range(0));
  const int added = static_cast<int>(state.range(1));
  PhraseList list;
  bench_support::FillHarvestedList(list, base);
  const std::string path = TempPath("bench_session_append");
  longtail::SessionJournalWriter writer(path);
  std::string error;
  writer.Keep({SettingsOf(list), list.Share(), list.EditCount()}, error);
  for (auto _ : state) {
    state.PauseTiming();
    bench_support::FillHarvestedList(list, list.Count() + added);
    const longtail::SessionState kept{SettingsOf(list), list.Share(), list.EditCount()};
    state.ResumeTiming();
    if (!writer.Keep(kept, error)) state.SkipWithError(error.c_str());
  }
  if (writer.Checkpoints() != 1) state.SkipWithError("a keep rewrote the file");
  state.SetItemsProcessed(state.iterations() * added);
  std::filesystem::remove(path);
}
BENCHMARK(BM_KeepAppend)
    ->Args({100'000, 10'000})
    ->Args({1'000'000, 10'000})
    ->Args({1'000'000, 100'000})
    ->Unit(benchmark::kMillisecond);

// A whole rewrite of a session of range(0) phrases, from a snapshot.
void BM_KeepCheckpoint(benchmark::State& state) {
  PhraseList list;
  bench_support::FillHarvestedList(list, static_cast<int>(state.range(0)));
  const std::string path = TempPath("bench_session_checkpoint");
  longtail::SessionJournalWriter writer(path);
  for (auto _ : state) {
    std::string error;
    if (!writer.Keep({SettingsOf(list), list.Share(), std::nullopt}, error))
      state.SkipWithError(error.c_str());
  }
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove(path);
}
BENCHMARK(BM_KeepCheckpoint)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Reading a session of range(0) phrases back into a list, as a resume does.
// "rss_growth_MB": what the read adds to the peak resident memory; "list_MB": what the same
// list built by appending adds; "ratio": the one over the other.
void BM_ResumeRead(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string path = TempPath("bench_session_resume");
  double listMb = 0;
  {
    bench_support::ResetPeakRss();
    const long long before = bench_support::StatusKb("VmRSS");
    PhraseList list;
    bench_support::FillHarvestedList(list, count);
    listMb = bench_support::PeakGrowthMb(before);
    std::string error;
    longtail::SessionJournalWriter writer(path);
    writer.Keep({SettingsOf(list), list.Share(), list.EditCount()}, error);
  }
  double growth = 0;
  for (auto _ : state) growth = std::max(growth, ReadMeasured(state, path));
  state.counters["rss_growth_MB"] = growth;
  state.counters["list_MB"] = listMb;
  state.counters["ratio"] = growth / listMb;
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  state.SetItemsProcessed(state.iterations() * count);
  std::filesystem::remove(path);
}
BENCHMARK(BM_ResumeRead)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same list as a version 1 JSON session (as earlier versions wrote it), read back.
void BM_ResumeReadJsonVersion1(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string path = TempPath("bench_session_v1.json");
  {
    PhraseList list;
    bench_support::FillHarvestedList(list, count);
    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    const longtail::ResultRows rows = longtail::RowsIn(list);
    for (int i = 0; i < count; ++i) {
      const longtail::ResultRow row = rows.At(static_cast<std::size_t>(i));
      // As FillHarvestedList names them.
      const std::int64_t parent = i == 0 ? -1 : (i - 1) / 10;
      results.push_back({{"phrase", row.phrase},
                         {"source", row.source},
                         {"parent", parent},
                         {"depth", row.depth}});
    }
    const nlohmann::ordered_json j = {{"format", "longtail-session"},
                                      {"version", 1},
                                      {"seeds", {list.Item(0)}},
                                      {"options",
                                       {{"broad", true},
                                        {"mustContain", false},
                                        {"expansion", ""},
                                        {"exclude", nlohmann::json::array()},
                                        {"maxDepth", 0}}},
                                      {"sources", {"soso"}},
                                      {"hosts",
                                       {{"suggest", "127.0.0.1:1"},
                                        {"search", "127.0.0.1:1"},
                                        {"bases", nlohmann::json::object()}}},
                                      {"results", results},
                                      {"chains", {{{"source", "soso"}, {"next", 1}}}},
                                      {"failed", nlohmann::json::array()}};
    std::ofstream(path) << j.dump(1);
  }
  double growth = 0;
  for (auto _ : state) growth = std::max(growth, ReadMeasured(state, path));
  state.counters["rss_growth_MB"] = growth;
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  std::filesystem::remove(path);
}
BENCHMARK(BM_ResumeReadJsonVersion1)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The floor of any JSON journal: the same entries as compact JSON lines
// ([phrase, source, parent text, depth]), only tokenised by the JSON library, nothing built.
void BM_ParseCompactJsonEntries(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::string lines;
  {
    PhraseList list;
    bench_support::FillHarvestedList(list, count);
    for (int i = 0; i < count; ++i) {
      const longtail::PhraseOrigin origin = list.Origin(i);
      lines += nlohmann::json::array({std::string(list.View(i)), std::string(origin.source.Id()),
                                      std::string(origin.parent.value_or("")), origin.depth})
                   .dump();
      lines += '\n';
    }
  }
  for (auto _ : state) {
    std::size_t at = 0, parsed = 0;
    while (at < lines.size()) {
      const std::size_t end = lines.find('\n', at);
      parsed += nlohmann::json::accept(std::string_view(lines).substr(at, end - at));
      at = end + 1;
    }
    if (parsed != static_cast<std::size_t>(count)) state.SkipWithError("a line did not parse");
  }
  state.counters["file_MB"] = static_cast<double>(lines.size()) / (1 << 20);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ParseCompactJsonEntries)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
