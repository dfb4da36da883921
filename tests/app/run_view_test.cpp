// The run made visible in the window: the run board in the pane over the lists, where a
// result came from (its hint and the copy of its chain), and the result list's filter by
// intent group. Screenshots go to docs/ when LONGTAIL_DOCS_SCREENSHOTS is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "app/app_test_support.h"
#include "app/gui/ad_pane.h"
#include "app/gui/intent_filter_menu.h"
#include "app/gui/result_provenance.h"
#include "app/gui/result_search_bar.h"
#include "app/gui/run_board_view.h"
#include "app/gui/ui_language.h"
#include "harvest/run/status_texts.h"
#include "harvest/sources/source_registry.h"
#include "skin/controls/edit.h"
#include "skin/controls/memo.h"
#include "skin/controls/skin_labels.h"
#include "skin/controls/skin_list_box.h"
#include "skin/frame/menu_engine.h"
#include "skin/frame/menu_frame.h"
#include "skin/frame/menu_window_item.h"
#include "skin/frame/popup_menu.h"
#include "skin/frame/popup_window.h"

namespace longtail::test {
namespace {

using Clock = std::chrono::steady_clock;

// The face for one test; the Chinese face is back afterwards.
class Face {
 public:
  explicit Face(UiLanguage language) { UseUiLanguage(language); }
  ~Face() { UseUiLanguage(UiLanguage::Chinese); }
};

void Fill(PhraseList& list, const std::vector<std::string>& items) {
  for (const std::string& s : items) list.Append(s);
}

std::vector<std::string> Shown(MainWindow& f) {
  std::vector<std::string> shown;
  const FilteredListModel& view = f.lists().resultView();
  for (int row = 0; row < view.Count(); ++row) shown.emplace_back(view.View(row));
  return shown;
}

lq::MenuItem& IntentItem(MainWindow& f, const char* name) {
  lq::MenuItem* item =
      MenuItemOf(f, "resultMenu", "intentFilterItem").Find(QString::fromLatin1(name));
  if (!item) throw std::runtime_error(std::string("no intent item ") + name);
  return *item;
}

// A point of the result list's view over row `row`.
QPoint PointOverRow(lq::LqSkinListBox& list, int row) {
  for (int y = 0; y < list.ListBox()->height(); ++y)
    if (list.ItemAtPos(QPoint(20, y)) == row) return QPoint(20, y + 5);
  throw std::runtime_error("row not shown");
}

// The hint the result list shows for the row under `at`; empty when none shows.
QString HintAt(lq::LqSkinListBox& list, QPoint at) {
  QWidget* view = list.ListBox();
  QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
  QApplication::sendEvent(view, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The window with its image and every tooltip and menu window drawn over it.
QImage WithPopups(MainWindow& f, const std::vector<QWidget*>& popups) {
  QImage image = f.grab().toImage();
  QPainter painter(&image);
  for (QWidget* popup : popups) painter.drawPixmap(f.mapFromGlobal(popup->pos()), popup->grab());
  return image;
}

QWidget* ShownTip() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel") && top->isVisible()) return top;
  return nullptr;
}

TEST(IntentFilter, ShowsExactlyThePhrasesOfTheCheckedGroupsAndShowingAllUndoesIt) {
  DemoWindow w;
  MainWindow& f = *w.window;
  PhraseList& results = f.lists().results();
  Fill(results, {"手机多少钱", "手机怎么截图", "iphone和华为哪个好", "北京手机维修", "手机壳",
                 "phone or tablet", "order phone case"});
  auto& shown = Child<lq::LqSkinStdLabel>(f, "resultShownLabel");
  using V = std::vector<std::string>;

  IntentItem(f, "intent_question").Click();
  EXPECT_EQ(Shown(f), (V{"手机多少钱", "手机怎么截图", "iphone和华为哪个好"}));
  EXPECT_EQ(shown.Caption(), QStringLiteral("3 / 7"));
  EXPECT_TRUE(IntentItem(f, "intent_question").Checked);
  EXPECT_FALSE(IntentItem(f, "intentAllItem").Checked);
  // Checked groups add up; unchecking one takes its phrases away again.
  IntentItem(f, "intent_comparison").Click();
  EXPECT_EQ(Shown(f), (V{"手机多少钱", "手机怎么截图", "iphone和华为哪个好", "phone or tablet"}));
  IntentItem(f, "intent_question").Click();
  EXPECT_EQ(Shown(f), (V{"iphone和华为哪个好", "phone or tablet"}));
  IntentItem(f, "intent_comparison").Click();
  EXPECT_EQ(Shown(f).size(), 7u) << "no group checked shows everything";

  // "or" is not in "order"; the search narrows the group further; appends are filtered too.
  IntentItem(f, "intent_other").Click();
  EXPECT_EQ(Shown(f), (V{"手机壳", "order phone case"}));
  Child<lq::LqSkinEdit>(f, "resultSearchEdit").setText(QStringLiteral("phone"));
  f.lists().searchBar().searchNow();
  EXPECT_EQ(Shown(f), (V{"order phone case"}));
  results.Append("phone stand");
  results.Append("phone price");
  EXPECT_TRUE(WaitFor([&] { return shown.Caption() == QStringLiteral("2 / 9"); }, 2000))
      << shown.Caption().toStdString();

  // Showing all groups again and clearing the search show the whole list, unchanged.
  IntentItem(f, "intentAllItem").Click();
  Child<lq::LqSkinEdit>(f, "resultSearchEdit").clear();
  f.lists().searchBar().searchNow();
  EXPECT_EQ(Shown(f), ItemsOf(results));
  EXPECT_EQ(results.Count(), 9);
  EXPECT_TRUE(shown.Caption().isEmpty());
  EXPECT_TRUE(IntentItem(f, "intentAllItem").Checked);
}

TEST(Provenance, AResultsHintGivesItsChainSourceAndDepthAndTheMenuCopiesTheChain) {
  DemoWindow w;
  MainWindow& f = *w.window;
  ShowActive(f);
  PhraseList& results = f.lists().results();
  Fill(results, {"手机", "手机品牌", "手机品牌排行", "手机壳", "手机价格"});
  results.SetOrigin(1, {SourceTag::Of("baidu"), 1, std::string_view("手机")});
  results.SetOrigin(2, {SourceTag::Of("baidu-related"), 2, std::string_view("手机品牌")});
  results.SetOrigin(3, {SourceTag::Of("baidu"), 1, std::string_view("手机")});
  results.SetOrigin(4, {SourceTag::Of("bing"), 1, std::string_view("手机")});
  auto& list = Child<lq::LqSkinListBox>(f, "resultList");

  EXPECT_EQ(HintAt(list, PointOverRow(list, 0)),
            QStringLiteral("手机\n来源：种子词或手动加入的词　深度：0"));
  EXPECT_EQ(HintAt(list, PointOverRow(list, 2)),
            QStringLiteral("手机 › 手机品牌 › 手机品牌排行\n来源：百度　深度：2"));
  WaitFor([] { return false; }, 100);
  ASSERT_NE(ShownTip(), nullptr);
  SaveDocScreenshot(WithPopups(f, {ShownTip()}), "provenance-hint.png");
  QToolTip::hideText();
  results.SetSelected(2, true);
  MenuItemOf(f, "resultMenu", "copyChainItem").Click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("手机 › 手机品牌 › 手机品牌排行"));

  // The parent deleted: the chain still names it, says the links before it are unknown.
  results.Delete(1);
  const QString cut = QStringLiteral(
      "… › 手机品牌 › 手机品牌排行\n来源：百度　深度：2\n（链上更早的词已从列表删除）");
  EXPECT_EQ(ProvenanceHint(results, 1), cut);
  // Under a filter the hint is the shown row's.
  Child<lq::LqSkinEdit>(f, "resultSearchEdit").setText(QStringLiteral("排行"));
  f.lists().searchBar().searchNow();
  EXPECT_EQ(HintAt(list, PointOverRow(list, 0)), cut);
  QToolTip::hideText();
}

TEST(RunBoard, FollowsARealRunSourceBySourceAndStaysAsItsSummary) {
  DemoWindow w;
  MainWindow& f = *w.window;
  auto& board = Child<RunBoardView>(f, "runBoard");
  EXPECT_TRUE(board.isVisible());
  EXPECT_EQ(board.geometry(), Child<AdPane>(f, "adPane").rect());
  Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo").SetText(QStringLiteral("手机"));
  f.runPanel().startQuery();
  ASSERT_TRUE(WaitFor([&] { return !board.board().rows().empty(); }, 2000));
  ASSERT_TRUE(WaitFor([&] { return !f.runPanel().run().Running(); }));
  HarvestRun& run = f.runPanel().run();
  // The reading after the end shows every chain finished; later ones change nothing.
  ASSERT_TRUE(WaitFor(
      [&] {
        for (const BoardRow& row : board.board().rows())
          if (row.activity != ChainActivity::Done && row.activity != ChainActivity::Closed)
            return false;
        return true;
      },
      2000));
  const std::vector<const Source*> sources = run.ChainSources();
  ASSERT_EQ(board.board().rows().size(), sources.size());
  int found = 0;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const BoardRow& row = board.board().rows()[i];
    EXPECT_EQ(row.name, sources[i]->nameZh);
    EXPECT_EQ(row.counts, run.Counts(sources[i]->id)) << sources[i]->id;
    EXPECT_GT(row.counts.answered, 0);
    found += row.found;
  }
  EXPECT_EQ(found + run.SeedCount(), f.lists().results().Count());
  EXPECT_EQ(board.board().phrases(), f.lists().results().Count());
  const auto groups = board.board().groups();
  int other = 0;
  for (const std::string& phrase : f.lists().results().Items())
    other += f.lists().intentClassifier().Classify(phrase).isOther();
  EXPECT_EQ(groups[static_cast<std::size_t>(IntentGroup::Other)], other);
  // A click on a group's count shows that group in the result list.
  QTest::mouseClick(&board, Qt::LeftButton, {}, board.groupRect(IntentGroup::Other).center());
  EXPECT_EQ(f.lists().resultView().Count(), other);
  EXPECT_TRUE(IntentItem(f, "intent_other").Checked);
  EXPECT_TRUE(WaitFor([&] { return !Child<QTimer>(f, "runBoardTimer").isActive(); }, 1000));
}

// Chains that show the widest texts a board meets: long names, pauses with reasons,
// counts of six digits.
std::vector<ChainStatus> WideChains(std::size_t count, Clock::time_point now) {
  std::vector<ChainStatus> chains;
  for (std::size_t i = 0; i < count; ++i) {
    ChainStatus& chain = chains.emplace_back();
    chain.source = &AllSources()[i % AllSources().size()];
    chain.activity = ChainActivity::Paused;
    chain.reason = i % 2 ? OutcomeReason::Undecodable : OutcomeReason::Verification;
    chain.until = now + std::chrono::seconds(299);
    chain.counts = {123456, 120000, 3000, 456};
    chain.found = 234567;
    chain.requestsLastMinute = 60;
  }
  return chains;
}

TEST(RunBoard, FitsThePaneWithTwoAndWithTwentyFiveSourcesInBothFacesCuttingNoText) {
  PhraseList results;
  for (UiLanguage language : {UiLanguage::Chinese, UiLanguage::English}) {
    Face face(language);
    for (std::size_t sources : {2u, 25u}) {
      DemoWindow w;
      MainWindow& f = *w.window;
      const Clock::time_point now = Clock::now();
      const std::vector<ChainStatus> chains = WideChains(sources, now);
      RunBoardView board(nullptr, &f.skinData(),
                         {[] { return true; }, [&](auto) { return chains; }}, results,
                         f.lists().intentClassifier());
      board.resize(Child<AdPane>(f, "adPane").size());
      board.refresh(now);
      const QFontMetrics metrics(board.boardFont());
      const std::string tag =
          (language == UiLanguage::English ? "en " : "zh ") + std::to_string(sources);
      EXPECT_EQ(Child<QWidget>(board, "runBoardScrollBar").isHidden(), sources == 2u) << tag;
      for (int row = 0; row < static_cast<int>(sources); ++row) {
        board.scrollTo(row);  // every row can be brought into sight
        for (int column = 0; column < 8; ++column) {
          const QRect cell = board.cellRect(row, column);
          ASSERT_FALSE(cell.isEmpty()) << tag << " row " << row;
          EXPECT_TRUE(board.rect().contains(cell)) << tag;
          EXPECT_LE(metrics.horizontalAdvance(board.cellText(row, column)), cell.width())
              << tag << " " << board.cellText(row, column).toStdString();
        }
      }
      EXPECT_TRUE(board.rect().contains(board.groupsRect())) << tag;
      EXPECT_FALSE(board.chartRect().intersects(board.tableRect())) << tag;
      EXPECT_FALSE(board.chartRect().intersects(board.groupsRect())) << tag;
    }
  }
}

// --- screenshots ------------------------------------------------------------------------

// The window's board replaced by one that shows a scripted run over the window's result
// list: `script` is asked for the chains at each reading.
RunBoardView& ScriptedBoard(MainWindow& f,
                            std::function<std::vector<ChainStatus>(Clock::time_point)> script,
                            bool& running) {
  auto& pane = Child<AdPane>(f, "adPane");
  auto& real = Child<RunBoardView>(f, "runBoard");
  real.hide();
  real.setObjectName(QStringLiteral("realRunBoard"));
  auto* board =
      new RunBoardView(&pane, &f.skinData(), {[&running] { return running; }, std::move(script)},
                       f.lists().results(), f.lists().intentClassifier());
  pane.SetIdleView(board);
  return *board;
}

// A minute of a run: phrases come in quickly, then more slowly, found by three sources.
void PlayAMinute(MainWindow& f, RunBoardView& board, Clock::time_point start) {
  const std::vector<std::string> stems = {"手机", "平板", "耳机", "笔记本", "充电宝", "智能手表"};
  const std::vector<std::string> tails = {"",     "价格",     "多少钱", "怎么样",     "哪个好",
                                          "推荐", "排行",     "评测",   "和平板区别", "北京",
                                          "维修", "怎么连接", "官网",   "壳",         "附近"};
  PhraseList& results = f.lists().results();
  const char* sourceIds[] = {"baidu", "bing", "google"};
  std::size_t next = 0;
  for (int reading = 0; reading <= 240; ++reading) {
    const int target = static_cast<int>(90 * (1 - std::exp(-reading / 80.0)));
    while (results.Count() < target && next < stems.size() * tails.size()) {
      const std::string& stem = stems[next % stems.size()];
      const std::string phrase = stem + tails[next / stems.size()];
      if (results.AppendIfAbsent(phrase) && phrase != stem)
        results.SetOrigin(results.Count() - 1,
                          {SourceTag::Of(sourceIds[next % 3]), 1, std::string_view(stem)});
      ++next;
    }
    board.refresh(start + std::chrono::milliseconds(250 * reading));
  }
  f.lists().showResultCount(QStringLiteral("(%1)").arg(results.Count()));
}

void SaveBoardShots(UiLanguage language) {
  Face face(language);
  const std::string tag = language == UiLanguage::English ? "en" : "zh";
  {
    DemoWindow w;
    MainWindow& f = *w.window;
    bool running = true;
    auto chains = [&](Clock::time_point now) {
      std::vector<ChainStatus> out(3);
      const char* ids[] = {"baidu", "bing", "google"};
      for (std::size_t i = 0; i < 3; ++i) out[i].source = FindSource(ids[i]);
      out[0].activity = ChainActivity::Asking;
      out[0].counts = {58, 57, 1, 0};
      out[0].found = 41;
      out[0].requestsLastMinute = 52;
      out[1].activity = ChainActivity::Waiting;
      out[1].until = now + std::chrono::milliseconds(1150);
      out[1].counts = {47, 47, 0, 0};
      out[1].found = 26;
      out[1].requestsLastMinute = 44;
      out[2].activity = ChainActivity::Paused;
      out[2].reason = OutcomeReason::Verification;
      out[2].until = now + std::chrono::milliseconds(28400);
      out[2].counts = {22, 20, 0, 2};
      out[2].found = 17;
      out[2].requestsLastMinute = 9;
      return out;
    };
    RunBoardView& board = ScriptedBoard(f, chains, running);
    const Clock::time_point start = Clock::now();
    board.runStarted();
    Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo").SetText(QStringLiteral("手机\n平板\n耳机"));
    PlayAMinute(f, board, start);
    f.runPanel().ShowStatus(status::Querying() + "平板推荐");
    WaitFor([] { return false; }, 300);
    SaveDocScreenshot(f.grab().toImage(), ("run-board-" + tag + "-running.png").c_str());
  }
  if (language == UiLanguage::English) return;
  {
    DemoWindow w;
    MainWindow& f = *w.window;
    bool running = true;
    auto chains = [&](Clock::time_point) {
      std::vector<ChainStatus> out;
      for (std::size_t i = 0; i < AllSources().size(); ++i) {
        ChainStatus& chain = out.emplace_back();
        chain.source = &AllSources()[i];
        chain.activity = i % 7 == 3 ? ChainActivity::Closed : ChainActivity::Done;
        const int asked = static_cast<int>(40 + (i * 37) % 90);
        chain.counts = {asked, asked - static_cast<int>(i % 3), static_cast<int>(i % 3), 0};
        chain.found = asked / 3 + static_cast<int>(i % 5);
        chain.requestsLastMinute = running ? 30 : static_cast<int>(i % 4);
      }
      return out;
    };
    RunBoardView& board = ScriptedBoard(f, chains, running);
    const Clock::time_point start = Clock::now();
    board.runStarted();
    PlayAMinute(f, board, start);
    running = false;
    board.refresh(start + std::chrono::seconds(61));
    WaitFor([] { return false; }, 300);
    SaveDocScreenshot(f.grab().toImage(), "run-board-zh-after-25.png");
  }
}

TEST(RunViewScreens, BoardDuringAndAfterARunInBothFaces) {
  SaveBoardShots(UiLanguage::Chinese);
  SaveBoardShots(UiLanguage::English);
}

TEST(RunViewScreens, TheIntentFilterInItsMenuInBothFaces) {
  for (UiLanguage language : {UiLanguage::Chinese, UiLanguage::English}) {
    Face face(language);
    DemoWindow w;
    MainWindow& f = *w.window;
    ShowActive(f);
    Fill(f.lists().results(),
         {"手机多少钱", "手机怎么截图", "手机和平板区别", "北京手机维修", "手机壳", "手机品牌排行",
          "手机哪个牌子好", "phone or tablet", "how to reset a phone", "order phone case"});
    IntentItem(f, "intent_question").Click();
    auto& list = Child<lq::LqSkinListBox>(f, "resultList");
    const QPoint at = list.mapToGlobal(QPoint(120, 90));
    auto& menu = Child<lq::LqSkinPopupMenu>(f, "resultMenu");
    menu.Popup(at.x(), at.y());
    lq::LqSkinMenu& engine = menu.FindFrame()->SkinMenu();
    lq::LqSkinPopupWindow* top = engine.TopWindow();
    ASSERT_NE(top, nullptr);
    for (int i = 0; i < top->ItemCount(); ++i) {
      if (top->Item(i)->Item()->Name != QStringLiteral("intentFilterItem")) continue;
      top->ActivateItem(i, false);
      engine.OpenSubmenu(top->Item(i));
    }
    ASSERT_EQ(engine.WindowCount(), 2);
    const std::string tag = language == UiLanguage::English ? "en" : "zh";
    SaveDocScreenshot(WithPopups(f, {engine.Window(0), engine.Window(1)}),
                      ("intent-filter-" + tag + ".png").c_str());
    engine.Hide();
  }
}

}  // namespace
}  // namespace longtail::test
