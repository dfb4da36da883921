// The main window's memory at a million phrases with a session (the window keeps one for
// every run), against the demo services in-process as --demo starts them. The run goes
// until the result list holds range(0) phrases, is stopped, and the process is measured:
//   startup_MB       resident once the window is up, the demo service with its graph included
//   demo_MB          what starting the demo service (its phrase graph) added to that
//   growth_MB        resident growth beyond start-up with the run stopped; per_phrase_B per phrase
//   peak_growth_MB   the highest resident growth while the run went
//   heap_growth_MB   heap in use beyond start-up (what the program holds, without the
//                    allocator's free pages and thread stacks)
//   list_MB          the same phrases with their origins in a PhraseList of their own:
//                    records and selection (25 B a phrase), text_MB of text, and the index
//   undo_phrases     phrases the list keeps for undo (none in a fresh run)
//   view_MB          the search's rows (none while nothing is searched)
//   session_file_MB  the session journal on disk
// BM_WindowResumeMemory starts the window on an interrupted session of range(0) phrases and
// continues it: resume_s until the list is back and the run goes on, and the resident
// growth beyond start-up then (growth_MB, peak_growth_MB, per_phrase_B).
// Run it alone: it takes a minute or two and most of a gigabyte-free machine's patience.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "app/gui/lists_pane.h"
#include "app/gui/main_window.h"
#include "app/gui/run_panel.h"
#include "app/gui/session_controller.h"
#include "bench/harvested_list.h"
#include "bench/qt_bench_main.h"
#include "harvest/demo/demo_service.h"
#include "harvest/files/session_keeper.h"
#include "skin/controls/memo.h"
#include "skin/qt/fonts.h"

namespace longtail {
namespace {

double Mb(long long kb) {
  return static_cast<double>(kb) / 1024.0;
}

// Heap bytes in use: the arena's and those of blocks mapped apart.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void Settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_WindowMemoryWithSession(benchmark::State& state) {
  const int target = static_cast<int>(state.range(0));
  for (auto _ : state) {
    QTemporaryDir dir;
    bench_support::ResetPeakRss();
    const long long beforeDemo = bench_support::StatusKb("VmRSS");
    demo::DemoOptions options;
    options.graphSize = demo::PhraseGraph::MaxSize();
    demo::DemoService demo(options);
    const long long afterDemo = bench_support::StatusKb("VmRSS");

    MainWindowSettings settings;
    settings.suggestHost = settings.searchHost = settings.demoHost = demo.hostPort();
    settings.autoSaveDir = dir.path();
    settings.sessionDir = dir.filePath(QStringLiteral("sessions"));
    MainWindow window(settings);
    window.show();
    window.findChild<lq::LqSkinBorderlessMemo*>(QStringLiteral("seedsMemo"))
        ->SetText(QStringLiteral("手机\nqq\n电脑\n游戏\n音乐"));
    Settle(300);
    malloc_trim(0);
    const long long startup = bench_support::StatusKb("VmRSS");
    const std::size_t startupHeap = HeapInUse();
    bench_support::ResetPeakRss();

    PhraseList& results = window.lists().results();
    QElapsedTimer clock;
    clock.start();
    window.runPanel().startQuery();
    while (results.Count() < target && window.runPanel().run().Running() &&
           clock.elapsed() < 600000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const QString sessionFile = window.sessions().sessionFile();
    const double sessionMb = static_cast<double>(QFileInfo(sessionFile).size()) / (1 << 20);
    const long long peak = bench_support::StatusKb("VmHWM");
    window.runPanel().stopQuery();
    while (window.runPanel().run().Running())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Settle(200);
    const int phrases = results.Count();
    const long long rss = bench_support::StatusKb("VmRSS");
    const std::size_t heap = HeapInUse();

    // The same phrases and origins in a list of their own: what the list costs.
    std::size_t textBytes = 0;
    std::size_t listBytes = 0;
    {
      const std::size_t before = HeapInUse();
      PhraseList alone;
      for (int i = 0; i < phrases; ++i) {
        alone.Append(results.View(i));
        alone.SetOrigin(i, results.Origin(i));
        textBytes += results.View(i).size();
      }
      listBytes = HeapInUse() - before;
    }
    const double perPhrase = static_cast<double>(rss - startup) * 1024.0 / phrases;
    state.SetIterationTime(seconds);
    state.counters["phrases"] = phrases;
    state.counters["startup_MB"] = Mb(startup);
    state.counters["demo_MB"] = Mb(afterDemo - beforeDemo);
    state.counters["growth_MB"] = Mb(rss - startup);
    state.counters["per_phrase_B"] = perPhrase;
    state.counters["peak_growth_MB"] = Mb(peak - startup);
    state.counters["heap_growth_MB"] =
        static_cast<double>(heap - startupHeap) / static_cast<double>(1 << 20);
    state.counters["list_MB"] = static_cast<double>(listBytes) / (1 << 20);
    state.counters["text_MB"] = static_cast<double>(textBytes) / (1 << 20);
    state.counters["undo_phrases"] = results.CanUndo() ? results.UndoSize() : 0;
    state.counters["view_MB"] =
        static_cast<double>(window.lists().resultView().Bytes()) / (1 << 20);
    state.counters["session_file_MB"] = sessionMb;
    window.lists().clearResults();
    results.ForgetRemovals();
    window.close();
  }
}
BENCHMARK(BM_WindowMemoryWithSession)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void BM_WindowResumeMemory(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    QTemporaryDir dir;
    const QString sessions = dir.filePath(QStringLiteral("sessions"));
    QDir().mkpath(sessions);
    {
      PhraseList list;
      bench_support::FillHarvestedList(list, count);
      HarvestSession meta;
      meta.seeds = {list.Item(0)};
      meta.endpoints.sources = {"baidu", "baidu-related"};
      meta.chains = {{"baidu", count / 2}, {"baidu-related", count / 2}};
      SessionKeeper keeper(
          QDir(sessions).filePath(QStringLiteral("longtail.session.json")).toStdString());
      std::string error;
      if (!keeper.KeepNow(meta, list, error)) state.SkipWithError(error.c_str());
    }
    demo::DemoOptions options;
    options.delay = std::chrono::milliseconds(50);
    demo::DemoService demo(options);
    MainWindowSettings settings;
    settings.suggestHost = settings.searchHost = settings.demoHost = demo.hostPort();
    settings.autoSaveDir = dir.path();
    settings.sessionDir = sessions;
    // The question comes once the window is up; it is answered "continue" when it does.
    MainWindow window(settings);
    window.setMessages({[](const QString&) { return true; }, {}, {}});
    malloc_trim(0);
    const long long startup = bench_support::StatusKb("VmRSS");
    bench_support::ResetPeakRss();
    QElapsedTimer clock;
    clock.start();
    window.show();
    while (!window.runPanel().run().Running() && clock.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const long long peak = bench_support::StatusKb("VmHWM");
    const int phrases = window.lists().results().Count();
    window.runPanel().stopQuery();
    while (window.runPanel().run().Running())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const long long rss = bench_support::StatusKb("VmRSS");
    state.SetIterationTime(seconds);
    state.counters["phrases"] = phrases;
    state.counters["resume_s"] = seconds;
    state.counters["growth_MB"] = Mb(rss - startup);
    state.counters["peak_growth_MB"] = Mb(peak - startup);
    state.counters["per_phrase_B"] = static_cast<double>(rss - startup) * 1024.0 / phrases;
    window.lists().clearResults();
    window.lists().results().ForgetRemovals();
  }
}
BENCHMARK(BM_WindowResumeMemory)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace longtail

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv);
}
