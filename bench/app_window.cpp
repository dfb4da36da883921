// The main window: time from construction to the first painted frame, how long the
// event loop's turns take while a run adds 100,000 phrases from a loopback service, and
// the GUI thread's share of an auto-save of a long result list, and click-to-paint latency
// while a run appends.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "app/gui/export_autosave_controller.h"
#include "app/gui/lists_pane.h"
#include "app/gui/main_window.h"
#include "app/gui/run_panel.h"
#include "bench/qt_bench_main.h"
#include "harvest/demo/demo_service.h"
#include "harvest/files/auto_save.h"
#include "harvest/files/result_file.h"
#include "net/loopback_http_server.h"
#include "skin/controls/check_radio_box.h"
#include "skin/controls/edit.h"
#include "skin/controls/memo.h"
#include "skin/controls/skin_list_box.h"
#include "skin/controls/spin_edit.h"
#include "skin/qt/fonts.h"

namespace longtail {
namespace {

// Sees the first paint event of a widget.
class PaintProbe : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = true;
    return false;
  }
};

void BM_WindowStartupToFirstPaint(benchmark::State& state) {
  MainWindowSettings settings;
  settings.autoSaveDir = QStringLiteral("/tmp");
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    {
      MainWindow window(settings);
      PaintProbe probe;
      window.installEventFilter(&probe);
      window.show();
      while (!probe.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
      window.removeEventFilter(&probe);
    }
  }
}
BENCHMARK(BM_WindowStartupToFirstPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// A suggestion service without end: every phrase q has the answers q0 .. q19.
HttpResponse EndlessSuggestions(const HttpRequest& request) {
  const std::string prefix = "/include/keywords.php?k=";
  HttpResponse res;
  if (request.target.rfind(prefix, 0) != 0) {
    res.status = 404;
    return res;
  }
  const std::string query = request.target.substr(prefix.size());
  std::vector<std::string> phrases;
  for (int k = 0; k < 20; ++k) phrases.push_back(query + std::to_string(k));
  res.body = demo::SuggestionAnswer(phrases);
  return res;
}

void BM_EventLoopTurnsDuringA100kRun(benchmark::State& state) {
  LoopbackHttpServer server(EndlessSuggestions);
  MainWindowSettings settings;
  settings.suggestHost = settings.searchHost = server.hostPort();
  settings.autoSaveDir = QStringLiteral("/tmp");
  for (auto _ : state) {
    MainWindow window(settings);
    window.show();
    window.findChild<lq::LqSkinCheckRadioBox*>(QStringLiteral("broadRelevanceBox"))
        ->SetChecked(false);
    window.findChild<lq::LqSkinBorderlessMemo*>(QStringLiteral("seedsMemo"))
        ->SetText(QStringLiteral("k"));
    // The window's first paint is start-up, measured above; let it happen first.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::vector<double> turns;
    double worst = 0;
    int worstAt = 0;  // phrases listed when the longest turn ended
    QElapsedTimer clock, turn;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      turns.push_back(static_cast<double>(turn.nsecsElapsed()) / 1e6);
      if (turns.back() > worst) {
        worst = turns.back();
        worstAt = window.lists().results().Count();
      }
      turn.restart();
    });
    clock.start();
    turn.start();
    ticker.start();
    window.runPanel().startQuery();
    while (window.lists().results().Count() < 100000 && clock.elapsed() < 300000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    window.runPanel().stopQuery();
    while (window.runPanel().run().Running() && clock.elapsed() < 310000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ticker.stop();
    std::sort(turns.begin(), turns.end());
    state.SetIterationTime(seconds);
    state.counters["phrases"] = window.lists().results().Count();
    state.counters["turns"] = static_cast<double>(turns.size());
    state.counters["turn_p50_ms"] = turns.empty() ? 0 : turns[turns.size() / 2];
    state.counters["turn_p99_ms"] = turns.empty() ? 0 : turns[turns.size() * 99 / 100];
    state.counters["turn_max_ms"] = turns.empty() ? 0 : turns.back();
    state.counters["turn_max_at_phrases"] = worstAt;
  }
}
BENCHMARK(BM_EventLoopTurnsDuringA100kRun)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

long long ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Input latency while a run appends and auto-save ticks every second: a click on a row of
// the result list is posted every 50 ms, and the time until the list's next paint begins
// is taken (queueing behind answers, ticks and paints included). Run it under Xvfb with
// QT_QPA_PLATFORM=xcb for a real window system; offscreen works too.
void BM_ClickToPaintDuringRun(benchmark::State& state) {
  LoopbackHttpServer server(EndlessSuggestions);
  QTemporaryDir dir;
  MainWindowSettings settings;
  settings.suggestHost = settings.searchHost = server.hostPort();
  settings.autoSaveDir = QStringLiteral("/tmp");
  for (auto _ : state) {
    MainWindow window(settings);
    window.show();
    window.findChild<lq::LqSkinCheckRadioBox*>(QStringLiteral("broadRelevanceBox"))
        ->SetChecked(false);
    window.findChild<lq::LqSkinBorderlessMemo*>(QStringLiteral("seedsMemo"))
        ->SetText(QStringLiteral("k"));
    window.findChild<lq::LqSkinEdit*>(QStringLiteral("autoSaveFolderEdit"))->setText(dir.path());
    window.findChild<lq::LqSkinSpinEdit*>(QStringLiteral("autoSavePeriodEdit"))->SetValue(1);
    window.findChild<lq::LqSkinCheckRadioBox*>(QStringLiteral("autoSaveBox"))->SetChecked(true);
    QWidget* list = window.findChild<lq::LqSkinListBox*>(QStringLiteral("resultList"))->ListBox();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    std::vector<double> latencies;
    QElapsedTimer sinceClick;
    bool waiting = false;
    PaintProbe probe;
    list->installEventFilter(&probe);
    QTimer clicker;
    int row = 0;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
      if (waiting) return;
      const QPointF at(30, 10 + 20 * (row++ % 5));
      QCoreApplication::postEvent(
          list, new QMouseEvent(QEvent::MouseButtonPress, at, list->mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(
          list, new QMouseEvent(QEvent::MouseButtonRelease, at, list->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
      probe.painted = false;
      waiting = true;
      sinceClick.start();
    });
    QTimer watcher;  // notices the paint within a turn of it
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      if (!waiting || !probe.painted) return;
      latencies.push_back(static_cast<double>(sinceClick.nsecsElapsed()) / 1e6);
      waiting = false;
    });
    window.runPanel().startQuery();
    clicker.start(50);
    watcher.start();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < state.range(0) * 1000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    clicker.stop();
    watcher.stop();
    window.runPanel().stopQuery();
    while (window.runPanel().run().Running() && clock.elapsed() < state.range(0) * 1000 + 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    list->removeEventFilter(&probe);
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](std::size_t per100) {
      return latencies.empty()
                 ? 0
                 : latencies[std::min(latencies.size() - 1, latencies.size() * per100 / 100)];
    };
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    state.counters["phrases"] = window.lists().results().Count();
    state.counters["clicks"] = static_cast<double>(latencies.size());
    state.counters["click_p50_ms"] = at(50);
    state.counters["click_p99_ms"] = at(99);
    state.counters["click_max_ms"] = latencies.empty() ? 0 : latencies.back();
  }
}
BENCHMARK(BM_ClickToPaintDuringRun)
    ->Arg(20)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The time an auto-save tick holds the GUI thread with range(0) phrases listed; the file
// is formatted and written on the worker, waited for outside the measured time. The
// counter cow_append_us is the first append while that save runs, which copies the
// record chunk the save still reads; tick_cpu_us is the GUI thread's CPU time in the tick
// (the wall time also holds whatever the scheduler gives other threads meanwhile).
void BM_AutoSaveTickGuiThread(benchmark::State& state) {
  QTemporaryDir dir;
  MainWindowSettings settings;
  settings.autoSaveDir = QStringLiteral("/tmp");
  MainWindow window(settings);
  window.show();
  window.findChild<lq::LqSkinEdit*>(QStringLiteral("autoSaveFolderEdit"))->setText(dir.path());
  window.findChild<lq::LqSkinEdit*>(QStringLiteral("autoSaveFileEdit"))
      ->setText(QStringLiteral("words.txt"));
  PhraseList& list = window.lists().results();
  const std::string stem = "\xb3\xa4\xce\xb2\xb4\xca";  // 长尾词 in code page 936
  for (int i = 0; i < state.range(0); ++i) list.Append(stem + std::to_string(i));
  window.findChild<lq::LqSkinCheckRadioBox*>(QStringLiteral("autoSaveBox"))->SetChecked(true);
  double appendNs = 0, tickCpuNs = 0;
  std::vector<double> wallNs;
  int next = static_cast<int>(state.range(0));
  for (auto _ : state) {
    QElapsedTimer clock;
    const long long cpuBefore = ThreadCpuNs();
    clock.start();
    window.exportAutoSave().autoSaveResults();
    const double ns = static_cast<double>(clock.nsecsElapsed());
    tickCpuNs += static_cast<double>(ThreadCpuNs() - cpuBefore);
    wallNs.push_back(ns);
    state.SetIterationTime(ns / 1e9);
    clock.restart();
    list.Append(stem + std::to_string(next++));
    appendNs += static_cast<double>(clock.nsecsElapsed());
    while (window.exportAutoSave().autoSave().Saving())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cow_append_us"] = appendNs / 1e3 / n;
  state.counters["tick_cpu_us"] = tickCpuNs / 1e3 / n;
  std::sort(wallNs.begin(), wallNs.end());
  state.counters["tick_p50_us"] = wallNs.empty() ? 0 : wallNs[wallNs.size() / 2] / 1e3;
  state.counters["tick_max_us"] = wallNs.empty() ? 0 : wallNs.back() / 1e3;
}
BENCHMARK(BM_AutoSaveTickGuiThread)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

// What the worker does for one auto-save of range(0) phrases: copy the snapshot's text,
// format the keyword list, write it atomically with fsync. Before the worker, the tick did
// this (after a deep copy of the list) on the GUI thread.
void BM_AutoSaveWorkerSave(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("words.txt")).toStdString();
  PhraseList list;
  const std::string stem = "\xb3\xa4\xce\xb2\xb4\xca";
  for (int i = 0; i < state.range(0); ++i) list.Append(stem + std::to_string(i));
  for (auto _ : state) {
    const PhraseList::Snapshot snapshot = list.Share();
    std::string error;
    if (!WriteResultFile(path, ResultFormat::KeywordList, snapshot.Items(), error))
      state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_AutoSaveWorkerSave)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace longtail

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv);
}
