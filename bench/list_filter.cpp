// The search over the result list at a million phrases: building the shown rows for a
// typed search (what one debounced keystroke costs), and a run's append while a search is
// shown (only the new item is tested). "shown" counts the rows, "rows_MB" what they hold.
#include <benchmark/benchmark.h>

#include "bench/harvested_list.h"
#include "harvest/store/filtered_list_model.h"

namespace {

using longtail::FilteredListModel;
using longtail::PhraseFilter;

constexpr int kMillion = 1'000'000;

FilteredListModel& HarvestedView() {
  static FilteredListModel* view = [] {
    auto* made = new FilteredListModel;
    bench_support::FillHarvestedList(made->List(), kMillion);
    return made;
  }();
  return *view;
}

PhraseFilter Search(const std::string& typed) {
  PhraseFilter filter;
  filter.Set(PhraseFilter::Slot::Search, longtail::SearchCondition(typed));
  return filter;
}

// range(0): 0 a word in CJK only (a plain byte search), 1 one with ASCII letters (folded),
// 2 two CJK words.
void BM_SearchMillion(benchmark::State& state) {
  FilteredListModel& view = HarvestedView();
  const std::string typed = state.range(0) == 0   ? view.List().Item(7).substr(0, 3)
                            : state.range(0) == 1 ? std::string("A")
                                                  : view.List().Item(7).substr(0, 3) + " " +
                                                        view.List().Item(7).substr(3, 3);
  for (auto _ : state) {
    view.SetFilter(Search(typed));
    benchmark::DoNotOptimize(view.Count());
  }
  state.counters["shown"] = view.Count();
  state.counters["rows_MB"] = static_cast<double>(view.Bytes()) / (1 << 20);
  view.SetFilter({});
}
BENCHMARK(BM_SearchMillion)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_AppendWhileSearching(benchmark::State& state) {
  FilteredListModel view;
  bench_support::FillHarvestedList(view.List(), 100000);
  view.SetFilter(Search("a"));
  int n = 0;
  for (auto _ : state) view.List().Append("appended a " + std::to_string(n++));
  state.counters["shown"] = view.Count();
}
BENCHMARK(BM_AppendWhileSearching)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
