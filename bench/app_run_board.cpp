// The run board's cost on the GUI thread: one second of a run (four readings, each with
// a hundred new phrases, changed counters and a wait counting down, then the repaint of what
// changed) over a result list of a million phrases.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/gui/lists_pane.h"
#include "app/gui/main_window.h"
#include "app/gui/run_board_view.h"
#include "bench/harvested_list.h"
#include "bench/qt_bench_main.h"
#include "harvest/intent/intent_classifier.h"
#include "harvest/sources/source_registry.h"

namespace longtail {
namespace {

using Clock = std::chrono::steady_clock;

// A board in the window's skin over a harvested list of `phrases`, following three chains
// the benchmark moves along.
struct BoardOverAList {
  explicit BoardOverAList(int phrases) : window(Settings()), chains(3) {
    bench_support::FillHarvestedList(results, phrases);
    const char* ids[] = {"baidu", "bing", "google"};
    for (std::size_t i = 0; i < chains.size(); ++i) chains[i].source = FindSource(ids[i]);
  }
  static MainWindowSettings Settings() {
    MainWindowSettings settings;
    settings.autoSaveDir = QStringLiteral("/tmp");
    return settings;
  }
  std::unique_ptr<RunBoardView> MakeBoard() {
    return std::make_unique<RunBoardView>(
        nullptr, &window.skinData(),
        RunBoardView::Run{[] { return true; }, [this](Clock::time_point) { return chains; }},
        results, window.lists().intentClassifier());
  }
  MainWindow window;
  PhraseList results;
  std::vector<ChainStatus> chains;
};

void BM_RunBoardSecondOfARun(benchmark::State& state) {
  BoardOverAList setup(static_cast<int>(state.range(0)));
  std::vector<ChainStatus>& chains = setup.chains;
  PhraseList& results = setup.results;
  const std::unique_ptr<RunBoardView> view = setup.MakeBoard();
  RunBoardView& board = *view;
  board.resize(822, 72);
  board.show();
  Clock::time_point now = Clock::now();
  board.runStarted();
  // The group counts of the list as it stands are caught up with before the run is timed.
  while (board.board().groupsBehind()) board.refresh(now += RunBoardView::kInterval);
  QCoreApplication::processEvents();

  int added = 0;
  for (auto _ : state) {
    for (int reading = 0; reading < 4; ++reading) {
      for (int i = 0; i < 100; ++i) results.Append("新长尾词 " + std::to_string(added++));
      now += RunBoardView::kInterval;
      ChainStatus& asking = chains[reading % 3];
      asking.activity = ChainActivity::Asking;
      ++asking.counts.asked;
      ++asking.counts.answered;
      asking.found += 100;
      ChainStatus& waiting = chains[(reading + 1) % 3];
      waiting.activity = ChainActivity::Waiting;
      waiting.until = now + std::chrono::milliseconds(1200);
      board.refresh(now);
      QCoreApplication::processEvents();  // paints what the reading changed
    }
  }
  state.counters["phrases"] = results.Count();
  state.SetLabel("per second of a run");
}
BENCHMARK(BM_RunBoardSecondOfARun)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// A run resumed over a list that already holds a million phrases: the first reading starts
// counting its groups (the rest follows over the next readings).
void BM_RunBoardStartOverAList(benchmark::State& state) {
  BoardOverAList setup(static_cast<int>(state.range(0)));
  for (auto _ : state) setup.MakeBoard()->runStarted();
}
BENCHMARK(BM_RunBoardStartOverAList)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace longtail

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv);
}
