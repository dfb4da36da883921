// Result files of a large list in each format: building the bytes in memory (100k rows),
// and writing a million rows of a list to a file as export does, with the peak resident
// memory the write adds. The UTF-8 formats pay for the code page conversion, csv for
// quoting, jsonl for escaping, xlsx for the workbook library.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harvest/files/phrase_provenance.h"
#include "harvest/files/result_file.h"
#include "harvested_list.h"

namespace {

using longtail::ResultFormat;

std::vector<std::string> Phrases(int n) {
  std::vector<std::string> phrases;
  phrases.reserve(n);
  for (int i = 0; i < n; ++i) phrases.push_back("\xB3\xA4\xCE\xB2 keyword, " + std::to_string(i));
  return phrases;
}

const std::vector<long> kFormats = {
    static_cast<long>(ResultFormat::KeywordList), static_cast<long>(ResultFormat::Utf8Lines),
    static_cast<long>(ResultFormat::Utf8BomCrLf), static_cast<long>(ResultFormat::Csv),
    static_cast<long>(ResultFormat::JsonLines),   static_cast<long>(ResultFormat::Xlsx)};

void BM_ResultFileBytes(benchmark::State& state) {
  const auto format = static_cast<ResultFormat>(state.range(0));
  const auto phrases = Phrases(static_cast<int>(state.range(1)));
  const longtail::ProvenanceOf provenance = [](std::size_t index) {
    return longtail::PhraseProvenance{"soso", "\xB3\xA4\xCE\xB2", static_cast<int>(index % 5)};
  };
  for (auto _ : state)
    benchmark::DoNotOptimize(longtail::ResultFileBytes(format, phrases, provenance));
  state.SetItemsProcessed(state.iterations() * state.range(1));
  state.SetLabel(longtail::InfoOf(format).name);
}
BENCHMARK(BM_ResultFileBytes)
    ->ArgsProduct({{kFormats.begin(), kFormats.end() - 1}, {100000}})
    ->Unit(benchmark::kMillisecond);

// A list of range(1) phrases with their origins written to a file, as export and the tool
// write it; "rss_growth_MB" is what the write adds to the process's peak resident memory.
void BM_WriteResultFile(benchmark::State& state) {
  const auto format = static_cast<ResultFormat>(state.range(0));
  static longtail::PhraseList list;
  bench_support::FillHarvestedList(list, static_cast<int>(state.range(1)));
  const std::string path = (std::filesystem::temp_directory_path() / "bench_result_file").string() +
                           longtail::InfoOf(format).extension;
  double growth = 0;
  for (auto _ : state) {
    bench_support::ResetPeakRss();
    const long long before = bench_support::StatusKb("VmRSS");
    std::string error;
    if (!longtail::WriteResultFile(path, format, longtail::RowsIn(list), error))
      state.SkipWithError(error.c_str());
    growth = std::max(growth, bench_support::PeakGrowthMb(before));
  }
  state.counters["rss_growth_MB"] = growth;
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  state.SetItemsProcessed(state.iterations() * state.range(1));
  state.SetLabel(longtail::InfoOf(format).name);
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteResultFile)
    ->ArgsProduct({kFormats, {1000000}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
