// Harvest CPU per 1,000 phrases listed, with one source and with every source at once,
// against the demo service answering at once or after 20 ms. The demo service runs in a
// child process (this program started again with --demo-child), so the CPU counted is the
// harvesting process's own: the run on its event loop plus the transport's threads.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "bench/quiet_harvest_host.h"
#include "harvest/demo/demo_service.h"
#include "harvest/run/harvest_run.h"
#include "harvest/sources/source.h"
#include "net/event_loop.h"

extern char** environ;

namespace {

using namespace longtail;
using namespace std::chrono_literals;

constexpr int kGraphSize = 200000;
// This program, as it was started (not /proc/self/exe, which under a tool is the tool).
std::string selfPath;
constexpr int kPhrasesPerRun = 1000;

// The child: serves the demo until its standard input closes.
int ServeDemoChild(int delayMs) {
  demo::DemoOptions options;
  options.graphSize = kGraphSize;
  options.delay = std::chrono::milliseconds(delayMs);
  demo::DemoService service(options);
  if (!service.ok()) return 1;
  std::cout << service.port() << std::endl;
  char c;
  while (::read(0, &c, 1) > 0) {
  }
  return 0;
}

// A demo service in a child process, for as long as this object lives.
class DemoChild {
 public:
  explicit DemoChild(int delayMs) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::string delay = std::to_string(delayMs);
    char flag[] = "--demo-child";
    char* argv[] = {selfPath.data(), flag, delay.data(), nullptr};
    if (posix_spawn(&pid_, selfPath.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    char buf[32] = {};
    std::size_t n = 0;
    while (n < sizeof buf - 1 && ::read(fromChild[0], buf + n, 1) == 1 && buf[n] != '\n') ++n;
    ::close(fromChild[0]);
    port_ = std::atoi(buf);
  }
  ~DemoChild() {
    ::close(input_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int port_ = 0;
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// state.range(0): 1 for the first suggestion source alone, 0 for every source;
// state.range(1): the demo's delay before each answer, in ms.
void BM_HarvestCpuPer1000Phrases(benchmark::State& state) {
  DemoChild demo(static_cast<int>(state.range(1)));
  if (demo.port() <= 0) {
    state.SkipWithError("no demo service");
    return;
  }
  HarvestEndpoints endpoints;
  endpoints.sources.clear();
  for (const Source& source : AllSources()) {
    if (state.range(0) == 1 && source.id != std::string("baidu")) continue;
    endpoints.sources.push_back(source.id);
    endpoints.bases[source.id] = "http://127.0.0.1:" + std::to_string(demo.port());
  }
  double cpu = 0;
  std::int64_t phrases = 0, answered = 0;
  for (auto _ : state) {
    EventLoop loop;
    PhraseList results;
    QuietHarvestHost host({"手机", "phone"}, true);
    HarvestRun run(loop, results, host, endpoints);
    const double start = CpuSeconds();
    run.Query();
    loop.runUntil([&] { return results.Count() >= kPhrasesPerRun + 2 || !run.Running(); }, 120s);
    cpu += CpuSeconds() - start;
    phrases += results.Count() - 2;
    for (const Source* source : run.ChainSources()) answered += run.Counts(source->id).answered;
    run.Stop();
    loop.runUntil([&] { return !run.Running(); }, 20s);
  }
  state.counters["sources"] = static_cast<double>(endpoints.sources.size());
  state.counters["cpu_ms_per_1000"] = cpu * 1000 * 1000 / static_cast<double>(phrases);
  state.counters["answers_per_run"] =
      static_cast<double>(answered) / static_cast<double>(state.iterations());
}
// Runs at 0 ms are short: more of them, for steadier figures on a busy machine.
BENCHMARK(BM_HarvestCpuPer1000Phrases)
    ->ArgsProduct({{1, 0}, {0}})
    ->ArgNames({"one_source", "delay_ms"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(100);
BENCHMARK(BM_HarvestCpuPer1000Phrases)
    ->ArgsProduct({{1, 0}, {20}})
    ->ArgNames({"one_source", "delay_ms"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  selfPath = argv[0];
  if (argc == 3 && std::string(argv[1]) == "--demo-child")
    return ServeDemoChild(std::atoi(argv[2]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
