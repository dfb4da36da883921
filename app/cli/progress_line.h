#pragma once
// The live progress line of longtail-cli harvest on a terminal's stderr: the phrases
// listed, how fast they come, and each source's state in short form, e.g.
//   "1234 phrases 56/s | baidu asking | bing wait 1.2s | google paused 30s"
// It is drawn again at most four times a second, kept within the terminal's width, and
// erased before the summary. Lines printed meanwhile go above it: the line is erased,
// the text printed, and the line drawn again below it.

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harvest/run/harvest_run.h"

namespace longtail::cli {

struct ProgressFigures {
  int phrases = 0;
  double perSecond = 0;  // phrases listed per second of late
  std::vector<ChainStatus> chains;
  std::chrono::steady_clock::time_point now;
};

// The line's text in the status texts' language, at most `columns` - 1 columns wide (a
// terminal may wrap a line that fills its last column): every source by id when they
// fit, else how many sources are in each state, else cut.
std::string ProgressText(const ProgressFigures& figures, std::size_t columns);

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{250};
  // How far back the rate looks.
  static constexpr std::chrono::seconds kRateWindow{5};
  using Write = std::function<void(std::string_view bytes)>;
  using Columns = std::function<std::size_t()>;

  // Draws through `write` (one call per change of the screen), within `columns()` (0:
  // 80). The line shows the first time Update is called.
  ProgressLine(Write write, Columns columns);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Draws the line afresh unless it was drawn less than kInterval before `now`; `chains`
  // is read only then.
  void Update(Clock::time_point now, int phrases,
              const std::function<std::vector<ChainStatus>()>& chains);
  // Prints a line of text above the progress line. Safe on any thread.
  void PrintAbove(std::string_view text);
  // Erases the line; the next Update draws it again.
  void Erase();

 private:
  double Rate(Clock::time_point now, int phrases);

  std::mutex mutex_;  // the screen: PrintAbove may come from a worker thread
  Write write_;
  Columns columns_;
  std::string drawn_;  // the text on the screen now; empty: none
  std::optional<Clock::time_point> last_;
  std::deque<std::pair<Clock::time_point, int>> samples_;
};

// The progress line on this process's stderr when stderr is a terminal that moves the
// cursor (TERM is not "dumb"); otherwise none. While it lives, PrintStatusLine prints
// above it.
std::unique_ptr<ProgressLine> StderrProgressLine();

// Prints a line of text on stderr, above the progress line while there is one. Safe on
// any thread. False when the text could not be written.
bool PrintStatusLine(std::string_view text);

}  // namespace longtail::cli
