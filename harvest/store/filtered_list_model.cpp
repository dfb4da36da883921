#include "harvest/store/filtered_list_model.h"

#include <algorithm>
#include <stdexcept>

namespace longtail {

FilteredListModel::FilteredListModel(std::unique_ptr<PhraseList> list)
    : list_(std::move(list)), seenCount_(list_->Count()), seenListEdits_(list_->EditCount()) {
  list_->SetOnChange([this] { ListChanged(); });
}

FilteredListModel::~FilteredListModel() {
  list_->SetOnChange({});
}

void FilteredListModel::SetFilter(PhraseFilter filter) {
  filter_ = std::move(filter);
  Rebuild();
  ++edits_;
  if (onChange_) onChange_();
}

int FilteredListModel::Count() const {
  return Filtering() ? static_cast<int>(rows_.size()) : list_->Count();
}

int FilteredListModel::ItemAt(int row) const {
  if (!Filtering()) return row;
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
    throw std::out_of_range("FilteredListModel: no such row");
  return rows_[static_cast<std::size_t>(row)];
}

int FilteredListModel::RowOf(int item) const {
  if (item < 0 || item >= list_->Count()) return -1;
  if (!Filtering()) return item;
  const auto at = std::lower_bound(rows_.begin(), rows_.end(), item);
  return at != rows_.end() && *at == item ? static_cast<int>(at - rows_.begin()) : -1;
}

void FilteredListModel::SelectAll(bool selected) {
  if (!selected || !Filtering()) {
    list_->SelectAll(selected);
    return;
  }
  for (std::int32_t item : rows_) list_->SetSelected(item, true);
}

void FilteredListModel::SetItemIndex(int row) {
  list_->SetItemIndex(row >= 0 && row < Count() ? ItemAt(row) : -1);
}

void FilteredListModel::ListChanged() {
  if (list_->EditCount() != seenListEdits_) {
    Rebuild();
    ++edits_;
  } else {
    Extend();
  }
  if (onChange_) onChange_();
}

void FilteredListModel::Rebuild() {
  seenListEdits_ = list_->EditCount();
  seenCount_ = list_->Count();
  rows_.clear();
  if (!Filtering()) {
    rows_.shrink_to_fit();
    return;
  }
  PhraseList& list = *list_;
  const bool anySelected = list.SelectedCount() > 0;
  for (int item = 0; item < seenCount_; ++item) {
    if (filter_.Accepts(list, item))
      rows_.push_back(item);
    else if (anySelected && list.Selected(item))
      list.SetSelected(item, false);
  }
  if (RowOf(list.ItemIndex()) < 0) list.SetItemIndex(-1);
}

void FilteredListModel::Extend() {
  const int count = list_->Count();
  if (Filtering())
    for (int item = seenCount_; item < count; ++item)
      if (filter_.Accepts(*list_, item)) rows_.push_back(item);
  seenCount_ = count;
}

}  // namespace longtail
