// The list commands as the window runs them: from buttons, menu items and double-clicks.
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "app/gui/result_search_bar.h"
#include "skin/controls/edit.h"
#include "skin/controls/memo.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_labels.h"
#include "skin/controls/skin_list_box.h"
#include "skin/frame/menu_item.h"

namespace longtail::test {
namespace {

void Fill(PhraseList& list, const std::vector<std::string>& items) {
  for (const std::string& s : items) list.Append(s);
}

std::vector<std::string> Utf8Items(const PhraseList& list) {
  std::vector<std::string> out;
  for (const std::string& s : list.Items()) out.push_back(s);
  return out;
}

void DoubleClick(lq::LqSkinListBox& list) {
  emit list.itemDoubleClicked();
}

TEST(MainWindowCommands, FilterWithTheMemoLineQQKeepsOnlyPhrasesWithCapitalQQ) {
  DemoWindow w;
  MainWindow& f = *w.window;
  auto& memo = Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo");
  Fill(f.lists().results(), {"qq", "QQ空间", "qq下载", "我的QQ号", "手机QQ", "Qq"});
  memo.SetText(QStringLiteral("QQ"));
  ClickCentre(Child<QWidget>(f, "filterButton"));
  EXPECT_EQ(Utf8Items(f.lists().results()),
            (std::vector<std::string>{"QQ空间", "我的QQ号", "手机QQ"}));
  // A memo of empty lines matches nothing: the list empties.
  memo.SetText(QStringLiteral("\n\n"));
  ClickCentre(Child<QWidget>(f, "filterButton"));
  EXPECT_EQ(f.lists().results().Count(), 0);
}

TEST(MainWindowCommands, DeletingANonContiguousSelectionKeepsTheRestInOrder) {
  DemoWindow w;
  MainWindow& f = *w.window;
  Fill(f.lists().results(), {"a", "b", "c", "d", "e", "f"});
  for (int i : {0, 2, 3, 5}) f.lists().results().SetSelected(i, true);
  MenuItemOf(f, "resultMenu", "deleteSelectedItem").Click();
  EXPECT_EQ(Utf8Items(f.lists().results()), (std::vector<std::string>{"b", "e"}));

  Fill(f.lists().exports(), {"x", "y", "z"});
  f.lists().exports().SetSelected(0, true);
  f.lists().exports().SetSelected(2, true);
  MenuItemOf(f, "exportMenu", "deleteSelectedItem").Click();
  EXPECT_EQ(Utf8Items(f.lists().exports()), (std::vector<std::string>{"y"}));
}

TEST(MainWindowCommands, CopiesIgnoreCaseAndDoubleClicksCopyOrDelete) {
  DemoWindow w;
  MainWindow& f = *w.window;
  Fill(f.lists().results(), {"Apple", "pear", "plum"});
  Fill(f.lists().exports(), {"APPLE"});
  f.lists().results().SetSelected(0, true);
  f.lists().results().SetSelected(2, true);
  MenuItemOf(f, "resultMenu", "copySelectedItem").Click();
  EXPECT_EQ(Utf8Items(f.lists().exports()), (std::vector<std::string>{"APPLE", "plum"}));
  f.lists().results().SetItemIndex(1);
  DoubleClick(Child<lq::LqSkinListBox>(f, "resultList"));
  EXPECT_EQ(Utf8Items(f.lists().exports()), (std::vector<std::string>{"APPLE", "plum", "pear"}));
  auto& exportList = Child<lq::LqSkinListBox>(f, "exportList");
  f.lists().exports().SetItemIndex(0);
  DoubleClick(exportList);
  EXPECT_EQ(Utf8Items(f.lists().exports()), (std::vector<std::string>{"plum", "pear"}));
  f.lists().exports().SetItemIndex(-1);
  DoubleClick(exportList);  // no current item: nothing happens
  EXPECT_EQ(f.lists().exports().Count(), 2);
}

TEST(MainWindowCommands, ClearCommandsEmptyTheirListsOnly) {
  DemoWindow w;
  MainWindow& f = *w.window;
  auto& memo = Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo");
  memo.SetText(QStringLiteral("seed"));
  Fill(f.lists().results(), {"a", "b"});
  Fill(f.lists().exports(), {"c"});
  ClickCentre(Child<QWidget>(f, "clearExportsButton"));
  EXPECT_EQ(f.lists().exports().Count(), 0);
  EXPECT_EQ(f.lists().results().Count(), 2);
  Fill(f.lists().exports(), {"c"});
  MenuItemOf(f, "resultMenu", "clearItem").Click();
  EXPECT_EQ(f.lists().results().Count(), 0);
  EXPECT_EQ(f.lists().exports().Count(), 1);
  MenuItemOf(f, "exportMenu", "clearItem").Click();
  EXPECT_EQ(f.lists().exports().Count(), 0);
  Fill(f.lists().results(), {"a"});
  Fill(f.lists().exports(), {"c"});
  ClickCentre(Child<QWidget>(f, "clearAllButton"));
  EXPECT_EQ(f.lists().results().Count() + f.lists().exports().Count(), 0);
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("seed"));
}

// The search field filters what the result list shows, never the list: Ctrl+A Delete and
// the copy commands take the shown phrases only, new phrases that match appear as they
// come, and clearing the field shows every phrase again.
TEST(MainWindowCommands, TheSearchShowsPartOfTheListAndCommandsActOnWhatItShows) {
  DemoWindow w;
  MainWindow& f = *w.window;
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  PhraseList& results = f.lists().results();
  Fill(results, {"手机壳", "qq", "手机QQ", "电脑", "手机"});
  auto& search = Child<lq::LqSkinEdit>(f, "resultSearchEdit");
  auto& shown = Child<lq::LqSkinStdLabel>(f, "resultShownLabel");
  search.setText(QStringLiteral("手机"));
  f.lists().searchBar().searchNow();
  EXPECT_EQ(f.lists().resultView().Count(), 3);
  EXPECT_EQ(shown.Caption(), QStringLiteral("3 / 5"));

  results.Append("新手机");  // as a run appends
  results.Append("平板");
  EXPECT_TRUE(WaitFor([&] { return shown.Caption() == QStringLiteral("4 / 7"); }, 2000))
      << shown.Caption().toStdString();

  ClickCentre(Child<QWidget>(f, "copyShownButton"));
  EXPECT_EQ(Utf8Items(f.lists().exports()),
            (std::vector<std::string>{"手机壳", "手机QQ", "手机", "新手机"}));

  search.setText(QStringLiteral("qq"));
  f.lists().searchBar().searchNow();
  QWidget* view = Child<lq::LqSkinListBox>(f, "resultList").ListBox();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_Delete);
  EXPECT_EQ(Utf8Items(results),
            (std::vector<std::string>{"手机壳", "电脑", "手机", "新手机", "平板"}));

  search.clear();
  f.lists().searchBar().searchNow();
  EXPECT_EQ(f.lists().resultView().Count(), 5);
  EXPECT_TRUE(shown.Caption().isEmpty());
}

TEST(MainWindowCommands, SearchesOpenTheCurrentPhraseOnlyWithASelection) {
  DemoWindow w;
  MainWindow& f = *w.window;
  Fill(f.lists().results(), {"手机", "QQ空间", "a b"});
  f.lists().results().SetItemIndex(1);
  MenuItemOf(f, "resultMenu", "baiduSearchItem").Click();  // nothing selected: nothing opened
  EXPECT_TRUE(w.opened.empty());
  f.lists().results().SetSelected(0, true);
  f.lists().results().SetSelected(2, true);
  MenuItemOf(f, "resultMenu", "baiduSearchItem").Click();  // the current item, not a selected one
  MenuItemOf(f, "resultMenu", "googleSearchItem").Click();
  ASSERT_EQ(w.opened.size(), 2u);
  EXPECT_EQ(w.opened[0], "http://" + w.service->hostPort() + "/s?wd=QQ%BF%D5%BC%E4");
  EXPECT_EQ(w.opened[1], "http://google.example/search?q=QQ%BF%D5%BC%E4");

  Fill(f.lists().exports(), {"a b"});
  f.lists().exports().SetSelected(0, true);
  f.lists().exports().SetItemIndex(0);
  MenuItemOf(f, "exportMenu", "googleSearchItem").Click();
  MenuItemOf(f, "exportMenu", "baiduSearchItem").Click();
  ASSERT_EQ(w.opened.size(), 4u);
  EXPECT_EQ(w.opened[2], "http://google.example/search?q=a+b");
  EXPECT_EQ(w.opened[3], "http://" + w.service->hostPort() + "/s?wd=a+b");
}

}  // namespace
}  // namespace longtail::test
