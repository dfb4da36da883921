#include "harvest/run/run_board.h"

#include <cmath>

#include "harvest/run/status_texts.h"

namespace longtail {

namespace {

bool English() {
  return status::CurrentLanguage() == status::Language::English;
}

// What is left of a wait: "1.2" below 10 s, whole seconds above; rounded up, so a wait
// shows 0 only once it is over.
std::string WaitLeft(std::chrono::steady_clock::duration left) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
  if (ms <= 0) return "0";
  if (ms < 10000) {
    const long long tenths = (ms + 99) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  }
  return std::to_string((ms + 999) / 1000);
}

std::string WithReason(std::string text, const std::string& reason) {
  if (reason.empty()) return text;
  return text + (English() ? ": " : "：") + reason;
}

}  // namespace

std::string ChainStateText(const ChainStatus& status, std::chrono::steady_clock::time_point now,
                           bool withReason) {
  const bool en = English();
  const std::string left = WaitLeft(status.until - now);
  const std::string reason = withReason ? OutcomeReasonText(status.reason) : std::string();
  switch (status.activity) {
    case ChainActivity::Idle:
      return en ? "not started" : "未开始";
    case ChainActivity::Asking:
      return en ? "asking" : "正在请求";
    case ChainActivity::Waiting:
      return en ? "waiting " + left + " s" : "等待 " + left + " 秒";
    case ChainActivity::Retrying:
      return WithReason(en ? "retry in " + left + " s" : left + " 秒后重试", reason);
    case ChainActivity::Paused:
      return WithReason(en ? "paused " + left + " s" : "暂停 " + left + " 秒", reason);
    case ChainActivity::Done:
      return en ? "done" : "完成";
    case ChainActivity::Closed:
      return en ? "closed" : "已关闭";
  }
  return {};
}

// --- growth -----------------------------------------------------------------------------

void GrowthSamples::Start(Clock::time_point at, int count) {
  start_ = at;
  step_ = kFirstStep;
  counts_.assign(1, count);
}

bool GrowthSamples::Add(Clock::time_point at, int count) {
  if (counts_.empty()) {
    Start(at, count);
    return true;
  }
  bool added = false;
  // Each step that has passed takes the count as it is now; readings come far more often
  // than steps, so a missed step only repeats the latest count.
  while (at - start_ >= step_ * static_cast<int>(counts_.size())) {
    if (counts_.size() == kMaxSamples) {
      std::size_t kept = 0;
      for (std::size_t i = 0; i < counts_.size(); i += 2) counts_[kept++] = counts_[i];
      counts_.resize(kept);
      step_ *= 2;
      continue;
    }
    counts_.push_back(count);
    added = true;
  }
  return added;
}

// --- intent groups ----------------------------------------------------------------------

bool IntentTally::Update(const PhraseList& list, int budget) {
  const Counts before = counts_;
  // Anything but appends (or another list) may have taken counted phrases: count afresh.
  if (&list != list_ || list.EditCount() != seenEdits_ || list.Count() < seen_) {
    list_ = &list;
    seenEdits_ = list.EditCount();
    seen_ = 0;
    counts_.fill(0);
  }
  const bool wasBehind = behind_;
  const int until = list.Count() - seen_ > budget ? seen_ + budget : list.Count();
  behind_ = until < list.Count();
  for (; seen_ < until; ++seen_) {
    const IntentGroups groups = classifier_.Classify(list.View(seen_)).set();
    for (std::size_t g = 0; g < kIntentGroupCount; ++g)
      if (groups.has(static_cast<IntentGroup>(g))) ++counts_[g];
  }
  return counts_ != before || behind_ != wasBehind;
}

// --- the board --------------------------------------------------------------------------

void RunBoard::Start(Clock::time_point now, int phrases) {
  growth_.Start(now, phrases);
  phrases_ = phrases;
}

BoardChanges RunBoard::Update(const std::vector<ChainStatus>& chains, const PhraseList& results,
                              Clock::time_point now) {
  BoardChanges changes;
  const bool en = English();
  std::vector<BoardRow> rows;
  rows.reserve(chains.size());
  for (const ChainStatus& chain : chains) {
    BoardRow& row = rows.emplace_back();
    if (chain.source) row.name = chain.source->Name(en);
    row.state = ChainStateText(chain, now, false);
    const bool gives =
        chain.activity == ChainActivity::Paused || chain.activity == ChainActivity::Retrying;
    if (gives) row.stateReason = OutcomeReasonText(chain.reason);
    row.activity = chain.activity;
    row.counts = chain.counts;
    row.found = chain.found;
    row.perMinute = chain.requestsLastMinute;
  }
  if (rows.size() != rows_.size()) {
    changes.rowSet = true;
  } else {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!(rows[i] == rows_[i])) changes.rows.push_back(static_cast<int>(i));
  }
  rows_ = std::move(rows);
  const int count = results.Count();
  changes.growth = growth_.Add(now, count) || count != phrases_;
  phrases_ = count;
  changes.groups = tally_.Update(results);
  return changes;
}

}  // namespace longtail
