// Undo in the window: every command that removes phrases can be taken back from the lists'
// menus or with Ctrl+Z, several levels deep, origins included; the status line says what
// went and what came back; and the result list waits for a run to end before its removals
// are undone.
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "skin/controls/check_radio_box.h"
#include "skin/controls/memo.h"
#include "skin/controls/skin_labels.h"
#include "skin/controls/skin_list_box.h"

namespace longtail::test {
namespace {

void Fill(PhraseList& list, const std::vector<std::string>& items) {
  for (const std::string& s : items) list.Append(s);
}

QString StatusOf(MainWindow& f) {
  return Child<lq::LqSkinStatusPanel>(f, "statusPanel").Caption();
}

void PressUndo(QWidget* focus) {
  focus->setFocus();
  QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
}

TEST(MainWindowUndo, EveryRemovalCommandComesBackLastFirst) {
  DemoWindow w;
  MainWindow& f = *w.window;
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  PhraseList& results = f.lists().results();
  PhraseList& exports = f.lists().exports();
  Fill(results, {"seed", "qq空间", "手机", "qq游戏"});
  results.SetOrigin(1, {SourceTag::Of("baidu"), 1, std::string_view("seed")});
  lq::MenuItem& resultUndo = MenuItemOf(f, "resultMenu", "undoItem");
  lq::MenuItem& exportUndo = MenuItemOf(f, "exportMenu", "undoItem");
  resultUndo.Update();
  EXPECT_FALSE(resultUndo.Enabled) << "nothing to undo yet";

  // The filter button, then Ctrl+A Delete in the list: two levels.
  Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo").SetText(QStringLiteral("qq"));
  ClickCentre(Child<QWidget>(f, "filterButton"));
  EXPECT_EQ(results.Items(), (std::vector<std::string>{"qq空间", "qq游戏"}));
  EXPECT_TRUE(StatusOf(f).contains(QStringLiteral("删除了 2 个关键词")))
      << StatusOf(f).toStdString();
  QWidget* resultView = Child<lq::LqSkinListBox>(f, "resultList").ListBox();
  resultView->setFocus();
  QTest::keyClick(resultView, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(resultView, Qt::Key_Delete);
  EXPECT_EQ(results.Count(), 0);
  resultUndo.Update();
  EXPECT_TRUE(resultUndo.Enabled);
  resultUndo.Click();
  EXPECT_EQ(results.Items(), (std::vector<std::string>{"qq空间", "qq游戏"}));
  EXPECT_TRUE(StatusOf(f).contains(QStringLiteral("放回了 2 个关键词")))
      << StatusOf(f).toStdString();
  // Ctrl+Z with the focus on a button undoes the last removal: the filter.
  PressUndo(&Child<QWidget>(f, "queryButton"));
  EXPECT_EQ(results.Items(), (std::vector<std::string>{"seed", "qq空间", "手机", "qq游戏"}));
  EXPECT_EQ(results.Origin(1).parent, std::string_view("seed"));
  EXPECT_EQ(results.Origin(1).source, SourceTag::Of("baidu"));

  // Clearing the export list, then all data: one Ctrl+Z brings both lists back, the next
  // the export list as it was before it was cleared.
  Fill(exports, {"a", "b"});
  ClickCentre(Child<QWidget>(f, "clearExportsButton"));
  Fill(exports, {"c"});
  ClickCentre(Child<QWidget>(f, "clearAllButton"));
  ASSERT_EQ(results.Count() + exports.Count(), 0);
  PressUndo(&Child<QWidget>(f, "queryButton"));
  EXPECT_EQ(results.Count(), 4);
  EXPECT_EQ(exports.Items(), (std::vector<std::string>{"c"}));
  exportUndo.Update();
  ASSERT_TRUE(exportUndo.Enabled);
  exportUndo.Click();
  EXPECT_EQ(exports.Items(), (std::vector<std::string>{"a", "b", "c"}));
  exportUndo.Update();
  EXPECT_FALSE(exportUndo.Enabled);

  // The memo's own Ctrl+Z stays the memo's.
  auto& memo = Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo");
  results.SelectAll(false);
  results.SetSelected(0, true);
  f.lists().deleteSelectedResults();
  memo.setFocus();
  QTest::keyClicks(&memo, QStringLiteral("x"));
  QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(results.Count(), 3);
}

// While a run goes the result list's chains stand on its item numbers: its removals (the
// Query's clearing of the earlier results among them) are put back once the run has
// ended, before the phrases the run found. The export list undoes at any time.
TEST(MainWindowUndo, TheResultListWaitsForTheRunToEnd) {
  demo::DemoOptions options;
  options.graphSize = 200;
  options.delay = std::chrono::milliseconds(30);
  DemoWindow w(options);
  MainWindow& f = *w.window;
  PhraseList& results = f.lists().results();
  Fill(results, {"earlier 1", "earlier 2"});
  Fill(f.lists().exports(), {"x"});
  Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo").SetText(QStringLiteral("手机"));
  f.runPanel().startQuery();
  ASSERT_TRUE(f.runPanel().run().Running());
  EXPECT_TRUE(Child<QWidget>(f, "stopButton").isEnabled());
  EXPECT_FALSE(Child<QWidget>(f, "queryButton").isEnabled());
  lq::MenuItem& resultUndo = MenuItemOf(f, "resultMenu", "undoItem");
  resultUndo.Update();
  EXPECT_FALSE(resultUndo.Enabled);
  resultUndo.Click();
  EXPECT_EQ(results.Item(0), "手机") << "the run's list stays as it is";
  EXPECT_TRUE(StatusOf(f).contains(QStringLiteral("停止查询后"))) << StatusOf(f).toStdString();

  MenuItemOf(f, "exportMenu", "clearItem").Click();
  MenuItemOf(f, "exportMenu", "undoItem").Click();
  EXPECT_EQ(f.lists().exports().Count(), 1);

  f.runPanel().stopQuery();
  ASSERT_TRUE(WaitFor([&] { return !f.runPanel().run().Running(); }, 8000));
  EXPECT_FALSE(Child<QWidget>(f, "stopButton").isEnabled()) << "Stop is offered only during a run";
  const int found = results.Count();
  resultUndo.Update();
  ASSERT_TRUE(resultUndo.Enabled);
  resultUndo.Click();
  ASSERT_EQ(results.Count(), found + 2);
  EXPECT_EQ(results.Item(0), "earlier 1");
  EXPECT_EQ(results.Item(2), "手机");
}

}  // namespace
}  // namespace longtail::test
