#include "harvest/run/run_board.h"

#include <gtest/gtest.h>

#include "harvest/run/status_texts.h"
#include "harvest/sources/source_registry.h"

namespace longtail {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A made-up run of two chains, moved along by the test.
struct FakeRun {
  Clock::time_point now = Clock::time_point() + std::chrono::hours(1);
  std::vector<ChainStatus> chains;
  PhraseList results;

  FakeRun() {
    for (const char* id : {"baidu", "bing"}) {
      ChainStatus& chain = chains.emplace_back();
      chain.source = FindSource(id);
      chain.activity = ChainActivity::Asking;
    }
  }
};

TEST(RunBoard, RowsFollowTheChainsCountersAndStatesAndReportOnlyTheRowsThatChanged) {
  FakeRun run;
  RunBoard board(IntentClassifier::BuiltIn());
  board.Start(run.now, 0);
  BoardChanges first = board.Update(run.chains, run.results, run.now);
  EXPECT_TRUE(first.rowSet);
  ASSERT_EQ(board.rows().size(), 2u);
  EXPECT_EQ(board.rows()[0].name, "百度联想");
  EXPECT_EQ(board.rows()[1].state, "正在请求");

  // The second chain is answered and waits; the first does not change.
  ChainStatus& bing = run.chains[1];
  bing.activity = ChainActivity::Waiting;
  bing.until = run.now + milliseconds(1150);
  bing.counts = {3, 2, 1, 0};
  bing.found = 7;
  bing.requestsLastMinute = 3;
  BoardChanges second = board.Update(run.chains, run.results, run.now);
  EXPECT_FALSE(second.rowSet);
  EXPECT_EQ(second.rows, std::vector<int>{1});
  const BoardRow& row = board.rows()[1];
  EXPECT_EQ(row.state, "等待 1.2 秒");
  EXPECT_EQ((std::vector<int>{row.counts.asked, row.counts.answered, row.counts.failed,
                              row.counts.blocked, row.found, row.perMinute}),
            (std::vector<int>{3, 2, 1, 0, 7, 3}));
  // Nothing changed, nothing to repaint; the wait counting down changes the row again.
  EXPECT_FALSE(board.Update(run.chains, run.results, run.now).Any());
  run.now += milliseconds(300);
  EXPECT_EQ(board.Update(run.chains, run.results, run.now).rows, std::vector<int>{1});
  EXPECT_EQ(board.rows()[1].state, "等待 0.9 秒");

  // Blocked: the pause counts down in whole seconds and gives its reason apart.
  ChainStatus& baidu = run.chains[0];
  baidu.activity = ChainActivity::Paused;
  baidu.until = run.now + milliseconds(29200);
  baidu.reason = OutcomeReason::Verification;
  baidu.counts.blocked = 1;
  board.Update(run.chains, run.results, run.now);
  EXPECT_EQ(board.rows()[0].state, "暂停 30 秒");
  EXPECT_EQ(board.rows()[0].stateReason, "要求验证");
  EXPECT_EQ(ChainStateText(baidu, run.now), "暂停 30 秒：要求验证");

  // The run ends; the rows stay as they were read last, in either language.
  baidu.activity = ChainActivity::Done;
  bing.activity = ChainActivity::Closed;
  board.Update(run.chains, run.results, run.now);
  EXPECT_EQ(board.rows()[0].state, "完成");
  EXPECT_TRUE(board.rows()[0].stateReason.empty());
  EXPECT_EQ(board.rows()[1].state, "已关闭");
  status::SetLanguage(status::Language::English);
  baidu.activity = ChainActivity::Paused;
  EXPECT_EQ(ChainStateText(baidu, run.now), "paused 30 s: verification asked");
  board.Update(run.chains, run.results, run.now);
  EXPECT_EQ(board.rows()[1].name, "Bing");
  status::SetLanguage(status::Language::Chinese);
}

TEST(RunBoard, GrowthKeepsTheWholeRunInBoundedSamplesAndGroupsCountWhatIsListed) {
  FakeRun run;
  RunBoard board(IntentClassifier::BuiltIn());
  board.Start(run.now, 0);
  // An hour of a run read four times a second, one phrase a reading.
  const Clock::time_point start = run.now;
  for (int reading = 1; reading <= 4 * 3600; ++reading) {
    run.now = start + milliseconds(250 * reading);
    run.results.Append(std::to_string(reading) + "p");
    board.Update(run.chains, run.results, run.now);
  }
  const GrowthSamples& growth = board.growth();
  EXPECT_LE(growth.Counts().size(), GrowthSamples::kMaxSamples);
  EXPECT_GE(growth.Counts().size(), GrowthSamples::kMaxSamples / 2);
  // The samples are spaced evenly from the start: sample i holds the count at i steps.
  const auto steps = growth.Step() / milliseconds(250);
  for (std::size_t i = 0; i < growth.Counts().size(); ++i)
    ASSERT_EQ(growth.Counts()[i], static_cast<int>(i * steps)) << i;
  EXPECT_EQ(board.phrases(), 4 * 3600);

  // Group counts follow appends, and a deletion counts afresh.
  PhraseList list;
  for (const char* phrase : {"手机多少钱", "手机和平板区别", "北京手机", "手机壳"})
    list.Append(phrase);
  IntentTally tally(IntentClassifier::BuiltIn());
  EXPECT_TRUE(tally.Update(list));
  const auto count = [&](IntentGroup g) { return tally.counts()[static_cast<std::size_t>(g)]; };
  EXPECT_EQ(count(IntentGroup::Buying), 1);
  EXPECT_EQ(count(IntentGroup::Question), 1);  // 多少 in 多少钱: one phrase, two groups
  EXPECT_EQ(count(IntentGroup::Comparison), 1);
  EXPECT_EQ(count(IntentGroup::Local), 1);
  EXPECT_EQ(count(IntentGroup::Other), 1);
  list.Delete(0);
  list.Append("手机怎么截图");
  EXPECT_TRUE(tally.Update(list));
  EXPECT_EQ(count(IntentGroup::Buying), 0);
  EXPECT_EQ(count(IntentGroup::Question), 1);
  EXPECT_FALSE(tally.Update(list));

  // A long list counted afresh is spread over updates of at most the budget each.
  IntentTally spread(IntentClassifier::BuiltIn());
  EXPECT_TRUE(spread.Update(list, 3));
  EXPECT_TRUE(spread.Behind());
  EXPECT_TRUE(spread.Update(list, 3));
  EXPECT_FALSE(spread.Behind());
  EXPECT_EQ(spread.counts(), tally.counts());
}

}  // namespace
}  // namespace longtail
