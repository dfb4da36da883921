// The filtered view of a phrase list: which rows a search shows, that the view follows the
// list through appends and edits, and that selection and the commands on it cover the shown
// items only.
#include <gtest/gtest.h>

#include "harvest/store/filtered_list_model.h"

namespace longtail {
namespace {

std::vector<std::string> Shown(const FilteredListModel& view) {
  std::vector<std::string> rows;
  for (int row = 0; row < view.Count(); ++row) rows.emplace_back(view.View(row));
  return rows;
}

PhraseFilter Search(std::string_view typed) {
  PhraseFilter filter;
  filter.Set(PhraseFilter::Slot::Search, SearchCondition(typed));
  return filter;
}

TEST(SearchCondition, EveryWordOccursIgnoringAsciiCase) {
  PhraseList list;
  for (const char* p : {"手机 QQ空间", "qq手机", "电脑", "Qq", "手机壳"}) list.Append(p);
  auto matches = [&](std::string_view typed) {
    std::vector<int> items;
    const PhraseFilter::Condition c = SearchCondition(typed);
    for (int i = 0; i < list.Count(); ++i)
      if (c(list, i)) items.push_back(i);
    return items;
  };
  EXPECT_EQ(matches("qq"), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(matches("QQ 手机"), (std::vector<int>{0, 1}));
  EXPECT_EQ(matches("手机\xE3\x80\x80空间"), (std::vector<int>{0}));  // ideographic space
  EXPECT_EQ(matches("壳"), (std::vector<int>{4}));
  EXPECT_TRUE(matches("平板").empty());
  EXPECT_FALSE(SearchCondition(" \t\xE3\x80\x80 ")) << "no word: no condition";
}

TEST(FilteredListModel, FollowsTheListThroughAppendsEditsAndUndo) {
  FilteredListModel view;
  PhraseList& list = view.List();
  int notices = 0;
  view.SetOnChange([&] { ++notices; });
  for (const char* p : {"a1", "b1", "a2"}) list.Append(p);
  EXPECT_EQ(view.Count(), 3);

  view.SetFilter(Search("a"));
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"a1", "a2"}));
  const std::uint64_t edits = view.EditCount();
  list.Append("b2");
  list.Append("a3");  // a run appends: only the new items are tested, rows stay in place
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"a1", "a2", "a3"}));
  EXPECT_EQ(view.EditCount(), edits);
  EXPECT_EQ(view.ItemAt(2), 4);
  EXPECT_EQ(view.RowOf(4), 2);
  EXPECT_EQ(view.RowOf(1), -1);

  list.Delete(0);  // an edit renumbers the items: the rows are rebuilt
  EXPECT_GT(view.EditCount(), edits);
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"a2", "a3"}));
  ASSERT_TRUE(list.Undo());
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"a1", "a2", "a3"}));

  view.SetFilter({});
  EXPECT_EQ(view.Count(), 5);
  EXPECT_EQ(view.ItemAt(3), 3);
  EXPECT_EQ(view.Bytes(), 0u) << "no rows are held without a filter";
  EXPECT_GT(notices, 0);
}

TEST(FilteredListModel, SelectionAndTheCommandsOnItCoverShownItemsOnly) {
  FilteredListModel view;
  PhraseList& list = view.List();
  for (const char* p : {"a1", "b1", "a2", "b2"}) list.Append(p);
  list.SetSelected(1, true);
  list.SetItemIndex(1);
  view.SetFilter(Search("a"));
  EXPECT_EQ(list.SelectedCount(), 0) << "a hidden item does not stay selected";
  EXPECT_EQ(view.ItemIndex(), -1);
  EXPECT_EQ(list.ItemIndex(), -1);

  view.SelectAll(true);  // Ctrl+A, then Delete
  EXPECT_EQ(list.SelectedCount(), 2);
  view.SetItemIndex(1);
  EXPECT_EQ(list.ItemIndex(), 2);
  list.DeleteSelected();
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"b1", "b2"}));
  EXPECT_EQ(view.Count(), 0);

  // Undo brings the items back selected; the filter keeps hidden ones unselected.
  view.SetFilter(Search("a1"));
  ASSERT_TRUE(list.Undo());
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"a1"}));
  EXPECT_EQ(list.SelectedCount(), 1);
  EXPECT_TRUE(view.Selected(0));
}

TEST(FilteredListModel, SlotsCombine) {
  FilteredListModel view;
  for (const char* p : {"a1", "b1", "a2", "a11"}) view.List().Append(p);
  PhraseFilter filter = Search("a");
  filter.Set(PhraseFilter::Slot::Group,
             [](const PhraseList& list, int item) { return list.View(item).ends_with('1'); });
  view.SetFilter(filter);
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"a1", "a11"}));
  filter.Set(PhraseFilter::Slot::Search, {});
  view.SetFilter(filter);
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"a1", "b1", "a11"}));
}

}  // namespace
}  // namespace longtail
