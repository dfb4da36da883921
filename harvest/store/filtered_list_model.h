#pragma once
// The list model a list box views when only part of a phrase list is to be seen: it owns
// the list and shows, in list order, the items a PhraseFilter accepts, mapping the view's
// rows to the list's items. The list itself never changes for it; clearing the filter shows
// every item again.
//
// Sized for a million phrases: without a filter rows are items and nothing is held; with
// one, a 4-byte item number a shown row. Setting the filter, or any edit of the list other
// than an append, rebuilds the rows in one pass over the list; appends (a harvest run) only
// test the new items.
//
// Items that the filter hides are never selected, and a hidden item is never current: the
// selection, and every command that works on it (delete, copy, drag), covers shown items
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/list_model.h"
#include "harvest/store/phrase_filter.h"
#include "harvest/store/phrase_list.h"

namespace longtail {

class FilteredListModel final : public ListModel {
 public:
  explicit FilteredListModel(std::unique_ptr<PhraseList> list = std::make_unique<PhraseList>());
  ~FilteredListModel() override;
  FilteredListModel(const FilteredListModel&) = delete;
  FilteredListModel& operator=(const FilteredListModel&) = delete;

  PhraseList& List() { return *list_; }
  const PhraseList& List() const { return *list_; }

  // Shows the items `filter` accepts (all when it is not active). O(List().Count()).
  void SetFilter(PhraseFilter filter);
  const PhraseFilter& Filter() const { return filter_; }
  bool Filtering() const { return filter_.Active(); }

  // The list item a row shows, and the row showing an item (-1: hidden or no such item).
  int ItemAt(int row) const;
  int RowOf(int item) const;

  // Heap held for the rows, in bytes.
  std::size_t Bytes() const { return rows_.capacity() * sizeof(std::int32_t); }

  // ListModel: the rows shown.
  int Count() const override;
  std::string_view View(int row) const override { return list_->View(ItemAt(row)); }
  std::uint64_t EditCount() const override { return edits_; }
  // Clears the whole list, hidden items too.
  void Clear() override { list_->Clear(); }
  bool Selected(int row) const override { return list_->Selected(ItemAt(row)); }
  void SetSelected(int row, bool selected) override { list_->SetSelected(ItemAt(row), selected); }
  int SelectedCount() const override { return list_->SelectedCount(); }
  // Selects every shown row; deselects every item.
  void SelectAll(bool selected) override;
  int ItemIndex() const override { return RowOf(list_->ItemIndex()); }
  void SetItemIndex(int row) override;
  void SetOnChange(std::function<void()> onChange) override { onChange_ = std::move(onChange); }

 private:
  // The list changed: rebuilds the rows after an edit, tests the new items after appends.
  void ListChanged();
  void Rebuild();
  void Extend();

  std::unique_ptr<PhraseList> list_;
  PhraseFilter filter_;
  std::vector<std::int32_t> rows_;  // the shown items, ascending; empty without a filter
  int seenCount_ = 0;               // items tested so far
  std::uint64_t seenListEdits_ = 0;
  std::uint64_t edits_ = 0;
  std::function<void()> onChange_;
};

}  // namespace longtail
