#pragma once
// What the window's run board shows of a run, without drawing it: one row per chain (the
// source's name, what it is doing in words, its request counts, the phrases it found first
// and its requests per minute), the result list's growth over the run, and how many of the
// listed phrases fall in each intent group. A display reads it a few times a second and
// repaints only what the reading changed; a reading costs O(chains) plus the phrases
// listed since the last one, whatever the size of the list.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "harvest/intent/intent_classifier.h"
#include "harvest/run/harvest_run.h"

namespace longtail {

// The state of a chain in words, in the status texts' language: "正在请求", "等待 1.2 秒",
// "暂停 30 秒：要求验证", "完成". A wait shows what is left of it at `now`, in tenths of a
// second below 10 s and whole seconds above, rounded up. With `withReason` false the
// reason of a pause or retry is left out (a narrow board shows it elsewhere).
std::string ChainStateText(const ChainStatus& status, std::chrono::steady_clock::time_point now,
                           bool withReason = true);

struct BoardRow {
  std::string name;         // the source's name in the texts' language
  std::string state;        // ChainStateText
  std::string stateReason;  // the reason a pause or retry gives; empty for other states
  ChainActivity activity = ChainActivity::Idle;
  ChainCounts counts;
  std::int32_t found = 0;
  int perMinute = 0;
  friend bool operator==(const BoardRow&, const BoardRow&) = default;
};

// The result list's size over a run in at most kMaxSamples equally spaced samples: when
// they are used up, every other one goes and the spacing doubles, so a chart of them
// covers the whole run in bounded memory.
class GrowthSamples {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kMaxSamples = 120;
  static constexpr std::chrono::milliseconds kFirstStep{1000};

  void Start(Clock::time_point at, int count);
  // The list holds `count` at `at`; true when a sample was taken.
  bool Add(Clock::time_point at, int count);
  // The samples, the first at Start, one per Step() after it.
  const std::vector<int>& Counts() const { return counts_; }
  std::chrono::milliseconds Step() const { return step_; }

 private:
  Clock::time_point start_{};
  std::chrono::milliseconds step_ = kFirstStep;
  std::vector<int> counts_;
};

// The listed phrases per intent group (a phrase counts in every group it falls in). Appends
// are classified as they come; any other edit of the list counts it afresh. One update
// classifies at most `budget` phrases, so that counting a long list afresh is spread over
// several readings instead of stalling one.
class IntentTally {
 public:
  using Counts = std::array<int, kIntentGroupCount>;
  static constexpr int kBudget = 50000;
  explicit IntentTally(const IntentClassifier& classifier) : classifier_(classifier) {}
  // True when a count changed.
  bool Update(const PhraseList& list, int budget = kBudget);
  const Counts& counts() const { return counts_; }
  // The counts do not cover the whole list yet.
  bool Behind() const { return behind_; }

 private:
  const IntentClassifier& classifier_;
  Counts counts_{};
  int seen_ = 0;
  std::uint64_t seenEdits_ = 0;
  const PhraseList* list_ = nullptr;
  bool behind_ = false;
};

// What one reading changed, for the display to repaint.
struct BoardChanges {
  std::vector<int> rows;  // rows whose content changed
  bool rowSet = false;    // rows came or went (a new run): everything is repainted
  bool growth = false;    // a sample was added or the list's size changed
  bool groups = false;    // a group count changed
  bool Any() const { return rowSet || growth || groups || !rows.empty(); }
};

class RunBoard {
 public:
  using Clock = std::chrono::steady_clock;
  explicit RunBoard(const IntentClassifier& classifier) : tally_(classifier) {}

  // A run starts (or is resumed) at `now` with `phrases` listed: the chart starts afresh.
  void Start(Clock::time_point now, int phrases);
  // Reads the run's chains and its result list as of `now`.
  BoardChanges Update(const std::vector<ChainStatus>& chains, const PhraseList& results,
                      Clock::time_point now);

  const std::vector<BoardRow>& rows() const { return rows_; }
  const GrowthSamples& growth() const { return growth_; }
  int phrases() const { return phrases_; }
  const IntentTally::Counts& groups() const { return tally_.counts(); }
  // The group counts are still catching up with the list.
  bool groupsBehind() const { return tally_.Behind(); }

 private:
  std::vector<BoardRow> rows_;
  GrowthSamples growth_;
  IntentTally tally_;
  int phrases_ = 0;
};

}  // namespace longtail
