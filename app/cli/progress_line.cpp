#include "app/cli/progress_line.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/cli/terminal_width.h"
#include "harvest/run/status_texts.h"

namespace longtail::cli {
namespace {

using std::chrono::milliseconds;

constexpr std::string_view kEraseLine = "\r\033[K";
constexpr std::string_view kSeparator = " | ";
constexpr std::size_t kDefaultColumns = 80;

struct ActivityWords {
  const char* english;
  const char* chinese;
};

// By ChainActivity.
constexpr std::array<ActivityWords, 7> kActivities = {{
    {"idle", "未开始"},
    {"asking", "查询中"},
    {"wait", "等待"},
    {"retry", "重试"},
    {"paused", "暂停"},
    {"done", "完成"},
    {"closed", "关闭"},
}};

bool English() {
  return status::CurrentLanguage() == status::Language::English;
}

const char* Word(ChainActivity activity) {
  const ActivityWords& words = kActivities[static_cast<std::size_t>(activity)];
  return English() ? words.english : words.chinese;
}

// "1.2" below ten, whole numbers from there and for none; `unit` after it.
std::string Amount(double value, const char* unit) {
  char text[32];
  if (value > 0 && value < 10)
    std::snprintf(text, sizeof text, "%.1f%s", value, unit);
  else
    std::snprintf(text, sizeof text, "%.0f%s", value, unit);
  return text;
}

// The time left until `until`, rounded up to a tenth of a second.
std::string TimeLeft(std::chrono::steady_clock::time_point until,
                     std::chrono::steady_clock::time_point now) {
  const auto left = std::chrono::duration_cast<milliseconds>(until - now).count();
  const double seconds = static_cast<double>((std::max<long long>(left, 0) + 99) / 100) / 10;
  return Amount(seconds, English() ? "s" : "秒");
}

std::string Head(const ProgressFigures& f) {
  std::string head = std::to_string(f.phrases);
  head += !English() ? " 个词 " : f.phrases == 1 ? " phrase " : " phrases ";
  head += Amount(f.perSecond, English() ? "/s" : "/秒");
  return head;
}

std::string EachSource(const ProgressFigures& f) {
  std::string text;
  for (const ChainStatus& chain : f.chains) {
    text += kSeparator;
    text += chain.source->id;
    text += ' ';
    text += Word(chain.activity);
    if (chain.activity == ChainActivity::Waiting || chain.activity == ChainActivity::Retrying ||
        chain.activity == ChainActivity::Paused) {
      text += ' ';
      text += TimeLeft(chain.until, f.now);
    }
  }
  return text;
}

std::string SourcesByState(const ProgressFigures& f) {
  std::array<int, kActivities.size()> counts{};
  for (const ChainStatus& chain : f.chains) ++counts[static_cast<std::size_t>(chain.activity)];
  std::string text;
  for (std::size_t a = 0; a < counts.size(); ++a) {
    if (counts[a] == 0) continue;
    text += kSeparator;
    text += Word(static_cast<ChainActivity>(a));
    text += ' ';
    text += std::to_string(counts[a]);
  }
  return text;
}

// Writes all of `bytes` to stderr, as far as it takes them.
void WriteStderr(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::mutex activeMutex;
ProgressLine* active = nullptr;  // the line on stderr, while there is one

}  // namespace

std::string ProgressText(const ProgressFigures& figures, std::size_t columns) {
  const std::size_t room = columns > 0 ? columns - 1 : 0;
  const std::string head = Head(figures);
  std::string line = head + EachSource(figures);
  if (DisplayWidth(line) <= room) return line;
  line = head + SourcesByState(figures);
  return FitColumns(line, room);
}

ProgressLine::ProgressLine(Write write, Columns columns)
    : write_(std::move(write)), columns_(std::move(columns)) {}

ProgressLine::~ProgressLine() {
  {
    std::lock_guard lock(activeMutex);
    if (active == this) active = nullptr;
  }
  Erase();
}

double ProgressLine::Rate(Clock::time_point now, int phrases) {
  samples_.emplace_back(now, phrases);
  while (samples_.size() > 2 && now - samples_[1].first >= kRateWindow) samples_.pop_front();
  const auto& [then, before] = samples_.front();
  const double seconds = std::chrono::duration<double>(now - then).count();
  return seconds > 0 && phrases > before ? (phrases - before) / seconds : 0;
}

void ProgressLine::Update(Clock::time_point now, int phrases,
                          const std::function<std::vector<ChainStatus>()>& chains) {
  if (last_ && now - *last_ < kInterval) return;
  last_ = now;
  ProgressFigures figures{phrases, Rate(now, phrases), chains(), now};
  std::size_t columns = columns_();
  if (columns == 0) columns = kDefaultColumns;
  std::string text = ProgressText(figures, columns);
  std::lock_guard lock(mutex_);
  drawn_ = std::move(text);
  std::string bytes(kEraseLine);
  bytes += drawn_;
  write_(bytes);
}

void ProgressLine::PrintAbove(std::string_view text) {
  std::lock_guard lock(mutex_);
  std::string bytes;
  if (!drawn_.empty()) bytes = kEraseLine;
  bytes += text;
  bytes += '\n';
  bytes += drawn_;
  write_(bytes);
}

void ProgressLine::Erase() {
  std::lock_guard lock(mutex_);
  if (drawn_.empty()) return;
  drawn_.clear();
  last_.reset();
  write_(kEraseLine);
}

std::unique_ptr<ProgressLine> StderrProgressLine() {
  const char* term = std::getenv("TERM");
  if (!::isatty(STDERR_FILENO) || (term && std::strcmp(term, "dumb") == 0)) return nullptr;
  auto line =
      std::make_unique<ProgressLine>(WriteStderr, [] { return TerminalColumns(STDERR_FILENO); });
  std::lock_guard lock(activeMutex);
  active = line.get();
  return line;
}

bool PrintStatusLine(std::string_view text) {
  {
    std::lock_guard lock(activeMutex);
    if (active) {
      active->PrintAbove(text);
      return true;
    }
  }
  const std::string line = std::string(text) + '\n';
  return std::fwrite(line.data(), 1, line.size(), stderr) == line.size();
}

}  // namespace longtail::cli
