// Undo of removals on a harvest-sized result list: filtering a million phrases down to a
// small share and undoing it (the list must come back equal, origins included), clearing a
// million and undoing that, one delete and its undo, and what keeping a removal costs:
// the filter with and without undo, and the heap a kept filter holds per removed phrase.
// Times are the thread's CPU time (manual time): the machine these run on is shared.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "harvest/store/phrase_list.h"

namespace {

using longtail::PhraseList;
using longtail::PhraseOrigin;
using longtail::SourceTag;

// The machine is shared: times are this thread's CPU time, which other work does not stretch.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<Clock, duration>;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
  }
};

constexpr int kMillion = 1'000'000;

// Phrases as a run lists them: a seed, then each asked phrase's answer of ten, each naming
// its parent by the parent's own text. One phrase in 77 holds "手机".
void FillLikeARun(PhraseList& list, int n) {
  static const char* words[] = {"qq", "空间", "游戏", "下载", "音乐", "电影", "小说"};
  const SourceTag tags[] = {SourceTag::Of("baidu"), SourceTag::Of("baidu-related")};
  list.Append("seed");
  for (int i = 1; i < n; ++i) {
    std::string phrase = i % 77 == 0 ? "手机" : words[i % 7];
    phrase += words[(i / 7) % 7];
    phrase += std::to_string(i);
    list.Append(phrase);
    const int parent = (i - 1) / 10;
    list.SetOrigin(i, {tags[i % 2], list.Origin(parent).depth + 1, list.View(parent)});
  }
}

bool KeepsPhone(const std::string& phrase) {
  return phrase.find("手机") == std::string::npos;
}

// Every item with its origin, for checking that undo gives back what was there.
std::vector<std::string> Everything(const PhraseList& list) {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) {
    const PhraseOrigin o = list.Origin(i);
    std::string row(list.View(i));
    row += '|';
    row += o.source.Id();
    row += '|';
    row += o.parent.value_or("-");
    row += '|';
    row += std::to_string(o.depth);
    out.push_back(std::move(row));
  }
  return out;
}

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Filters range(0) phrases to the 1.3 % holding "手机", then undoes it; the iteration time
// is the undo, the counters give the filter's time too. The list is checked equal, origins
// included, after the first round.
void BM_FilterThenUndo(benchmark::State& state) {
  PhraseList list;
  FillLikeARun(list, static_cast<int>(state.range(0)));
  const std::vector<std::string> original = Everything(list);
  double filterMs = 0;
  bool checked = false;
  for (auto _ : state) {
    const auto start = Clock::now();
    list.RemoveIf(KeepsPhone);
    const auto filtered = Clock::now();
    list.Undo();
    const auto undone = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(undone - filtered).count());
    filterMs += Ms(filtered - start);
    if (!checked) {
      state.PauseTiming();
      if (Everything(list) != original) state.SkipWithError("undo did not restore the list");
      checked = true;
      state.ResumeTiming();
    }
  }
  state.counters["filter_ms"] = filterMs / static_cast<double>(state.iterations());
  state.counters["phrases"] = list.Count();
}
BENCHMARK(BM_FilterThenUndo)
    ->Arg(kMillion)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The same filter with removals not kept, for the cost of keeping one.
void BM_FilterWithoutUndo(benchmark::State& state) {
  for (auto _ : state) {
    PhraseList list;
    list.SetUndoLevels(0);
    FillLikeARun(list, kMillion);
    const auto start = Clock::now();
    list.RemoveIf(KeepsPhone);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_FilterWithoutUndo)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The clearing a new Query does, and its undo into the empty list.
void BM_ClearThenUndo(benchmark::State& state) {
  PhraseList list;
  FillLikeARun(list, kMillion);
  double clearMs = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    list.Clear();
    const auto cleared = Clock::now();
    list.Undo();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - cleared).count());
    clearMs += Ms(cleared - start);
  }
  state.counters["clear_ms"] = clearMs / static_cast<double>(state.iterations());
  if (list.Count() != kMillion) state.SkipWithError("undo did not restore the list");
}
BENCHMARK(BM_ClearThenUndo)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Deleting one phrase in the middle of a million and undoing it.
void BM_DeleteOneThenUndo(benchmark::State& state) {
  PhraseList list;
  FillLikeARun(list, kMillion);
  double deleteMs = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    list.Delete(kMillion / 2);
    const auto deleted = Clock::now();
    list.Undo();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - deleted).count());
    deleteMs += Ms(deleted - start);
  }
  state.counters["delete_ms"] = deleteMs / static_cast<double>(state.iterations());
  if (list.Count() != kMillion) state.SkipWithError("undo did not restore the list");
}
BENCHMARK(BM_DeleteOneThenUndo)->UseManualTime()->Unit(benchmark::kMillisecond);

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Heap of a run-like list of a million with origins, per phrase; the heap a kept filter
// holds, per phrase it removed; and an export list's heap per phrase copied into it.
void BM_MemoryWithOriginsAndUndo(benchmark::State& state) {
  for (auto _ : state) {
    const std::size_t empty = HeapInUse();
    PhraseList list;
    FillLikeARun(list, kMillion);
    const std::size_t full = HeapInUse();
    std::size_t text = 0;
    for (int i = 0; i < list.Count(); ++i) text += list.View(i).size();
    list.RemoveIf(KeepsPhone);
    const int removed = kMillion - list.Count();
    const std::size_t kept = HeapInUse();
    list.ForgetRemovals();
    const std::size_t filtered = HeapInUse();
    // Every tenth phrase copied into an export list: their parents are mostly not listed
    // there, so each copy brings its parent's text along (shared by neighbours).
    list.ForgetRemovals();
    PhraseList fresh;
    FillLikeARun(fresh, kMillion);
    const std::size_t beforeCopy = HeapInUse();
    PhraseList exports;
    std::size_t copiedText = 0;
    for (int i = 0; i < kMillion; i += 10) {
      exports.AppendIfAbsent(fresh, i);
      copiedText += fresh.View(i).size();
    }
    const double copies = exports.Count();
    state.counters["export_beyond_text"] =
        (double(HeapInUse()) - double(beforeCopy) - double(copiedText)) / copies;
    state.counters["bytes_per_phrase"] = double(full - empty) / kMillion;
    state.counters["beyond_text"] = double(full - empty - text) / kMillion;
    state.counters["undo_bytes_per_removed"] = (double(kept) - double(filtered)) / removed;
  }
}
BENCHMARK(BM_MemoryWithOriginsAndUndo)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
