// The progress line of longtail-cli harvest: its text within the terminal's width, its
// drawing at most four times a second with lines printed above it, and the tool on a
// pseudo-terminal.

#include "app/cli/progress_line.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/cli/terminal_width.h"
#include "harvest/demo/demo_service.h"
#include "harvest/run/status_texts.h"

namespace longtail::cli {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Restores the status texts' language when a test ends.
struct Language {
  explicit Language(status::Language language) : before(status::CurrentLanguage()) {
    status::SetLanguage(language);
  }
  ~Language() { status::SetLanguage(before); }
  status::Language before;
};

ChainStatus Chain(const char* id, ChainActivity activity, Clock::time_point until = {}) {
  ChainStatus chain;
  chain.source = FindSource(id);
  chain.activity = activity;
  chain.until = until;
  return chain;
}

ProgressFigures ThreeSources(Clock::time_point now) {
  return {1234,
          56.4,
          {Chain("soso", ChainActivity::Asking),
           Chain("baidu-related", ChainActivity::Paused, now + 29'950ms),
           Chain("bing", ChainActivity::Waiting, now + 1'150ms)},
          now};
}

TEST(ProgressText, NamesEachSourceWhenTheyFitCountsThemOtherwiseAndNeverOverflows) {
  const Clock::time_point now = Clock::now();
  ProgressFigures figures = ThreeSources(now);
  {
    Language english(status::Language::English);
    EXPECT_EQ(ProgressText(figures, 200),
              "1234 phrases 56/s | soso asking | baidu-related paused 30s | bing wait 1.2s");
    EXPECT_EQ(ProgressText(figures, 60), "1234 phrases 56/s | asking 1 | wait 1 | paused 1");
  }
  Language chinese(status::Language::Chinese);
  const std::string wide = ProgressText(figures, 200);
  EXPECT_EQ(wide, "1234 个词 56/秒 | soso 查询中 | baidu-related 暂停 30秒 | bing 等待 1.2秒");
  // One column short of room for the text: Chinese characters take two columns each.
  EXPECT_EQ(ProgressText(figures, DisplayWidth(wide)),
            "1234 个词 56/秒 | 查询中 1 | 等待 1 | 暂停 1");

  for (int i = 0; i < 22; ++i) figures.chains.push_back(Chain("bing", ChainActivity::Done));
  for (std::size_t columns = 1; columns <= 120; ++columns)
    EXPECT_LT(DisplayWidth(ProgressText(figures, columns)), std::max<std::size_t>(columns, 1))
        << columns;
  EXPECT_EQ(FitColumns("手机品牌排行", 7), "手机...");
  EXPECT_EQ(FitColumns("手机品牌排行", 12), "手机品牌排行");
}

TEST(ProgressLine, DrawsAtMostFourTimesASecondAndKeepsItselfBelowPrintedLines) {
  Language english(status::Language::English);
  std::vector<std::string> writes;
  ProgressLine line([&](std::string_view bytes) { writes.emplace_back(bytes); },
                    [] { return std::size_t{200}; });
  int reads = 0;
  const auto chains = [&] {
    ++reads;
    return std::vector<ChainStatus>{Chain("soso", ChainActivity::Asking)};
  };
  line.PrintAbove("before");  // nothing drawn yet: the text alone
  const Clock::time_point start = Clock::now();
  line.Update(start, 10, chains);
  line.Update(start + 100ms, 15, chains);
  EXPECT_EQ(reads, 1);
  line.PrintAbove("正在查询：手机");
  line.Update(start + 500ms, 30, chains);  // 20 phrases in half a second
  line.Erase();
  line.PrintAbove("summary: phrases=30");
  const std::string first = "10 phrases 0/s | soso asking";
  EXPECT_EQ(writes, (std::vector<std::string>{
                        "before\n",
                        "\r\033[K" + first,
                        "\r\033[K正在查询：手机\n" + first,
                        "\r\033[K30 phrases 40/s | soso asking",
                        "\r\033[K",
                        "summary: phrases=30\n",
                    }));
}

// Runs longtail-cli with `args` on a pseudo-terminal `columns` wide (stdout to /dev/null)
// and returns what it wrote there.
std::string OnTerminal(std::vector<std::string> args, unsigned short columns) {
  args.insert(args.begin(), LONGTAIL_CLI_PATH);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  winsize size{};
  size.ws_col = columns;
  size.ws_row = 24;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::setenv("TERM", "xterm", 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  EXPECT_GT(pid, 0);
  std::string out;
  const Clock::time_point deadline = Clock::now() + 60s;
  char buffer[4096];
  for (pollfd p{master, POLLIN, 0}; Clock::now() < deadline;) {
    if (::poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO once the child has gone
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(master);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  return out;
}

TEST(ProgressLine, OnATerminalStaysWithinItsWidthAndIsGoneBeforeTheSummary) {
  demo::DemoService service(demo::DemoOptions{.graphSize = 3000});
  ASSERT_TRUE(service.ok());
  std::vector<std::string> args = {"harvest",
                                   "--suggest-host",
                                   service.hostPort(),
                                   "--search-host",
                                   service.hostPort(),
                                   "--lang",
                                   "en",
                                   "--delay-ms",
                                   "100",
                                   "--max-seconds",
                                   "2",
                                   "手机"};
  const std::string out = OnTerminal(args, 50);
  // The summary follows the line's erasure and nothing is drawn after it.
  const std::size_t summary = out.find("\r\033[Ksource soso: asked=");
  ASSERT_NE(summary, std::string::npos) << out;
  EXPECT_EQ(out.find("\033[K", summary + 3), std::string::npos);
  // Every drawing is one line narrower than the terminal; status texts go above it.
  int drawings = 0;
  for (std::size_t at = out.find("\r\033[K"); at < summary; at = out.find("\r\033[K", at + 1)) {
    const std::size_t next = out.find("\r\033[K", at + 1);
    std::string piece = out.substr(at + 4, next - at - 4);
    if (const std::size_t end = piece.rfind("\r\n"); end != std::string::npos)
      piece.erase(0, end + 2);  // a status text printed above the line
    if (piece.empty()) continue;
    ++drawings;
    EXPECT_NE(piece.find(" phrase"), std::string::npos) << piece;
    EXPECT_LT(DisplayWidth(piece), 50u) << piece;
  }
  EXPECT_GE(drawings, 4);

  args.resize(args.size() - 3);  // no --max-seconds: a short run
  for (const char* more : {"--max-phrases", "30", "--quiet", "手机"}) args.push_back(more);
  EXPECT_EQ(OnTerminal(args, 50).find("\033[K"), std::string::npos);
}

}  // namespace
}  // namespace longtail::cli
