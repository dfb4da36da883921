// Undo of a PhraseList's removals: what a removal took is kept as a Removal, and Undo()
// merges it back among the items listed now.

#include <algorithm>

#include "harvest/store/phrase_list.h"
#include "harvest/store/phrase_list_removal.h"
#include "text/ascii_case.h"

namespace longtail {

PhraseList::Removal PhraseList::CopyOut(const std::vector<std::uint32_t>& positions) const {
  std::size_t bytes = 0;
  for (std::uint32_t at : positions) {
    const Entry& e = entries_[at];
    bytes += e.length + (e.parentLength == kNoText ? 0 : e.parentLength);
  }
  Removal removal;
  removal.text = PhraseTextArena(bytes);
  removal.positions = positions;
  removal.records.reserve(positions.size());
  // Consecutive phrases often share a parent: its text is copied once for them.
  Place sharedFrom{}, sharedTo{};
  std::uint32_t sharedLength = kNoText;
  for (std::uint32_t at : positions) {
    Entry e = entries_[at];
    e.place = removal.text.Add(Text(e));
    if (e.parentLength != kNoText) {
      if (!(e.parent == sharedFrom && e.parentLength == sharedLength)) {
        sharedFrom = e.parent;
        sharedLength = e.parentLength;
        sharedTo = removal.text.Add(arena_.View(e.parent, e.parentLength));
      }
      e.parent = sharedTo;
    }
    if (selected_[at]) {
      if (removal.selected.empty()) removal.selected.resize(positions.size());
      removal.selected[removal.records.size()] = 1;
    }
    if (static_cast<int>(at) == itemIndex_)
      removal.current = static_cast<int>(removal.records.size());
    removal.records.push_back(e);
  }
  return removal;
}

void PhraseList::Remember(Removal removal) {
  if (undoLevels_ <= 0 || removal.records.empty()) return;
  removal.countAfter = Count();
  undo_.push_back(std::move(removal));
  if (undo_.size() > static_cast<std::size_t>(undoLevels_)) undo_.erase(undo_.begin());
}

void PhraseList::SetUndoLevels(int levels) {
  undoLevels_ = std::max(0, levels);
  if (undo_.size() > static_cast<std::size_t>(undoLevels_))
    undo_.erase(undo_.begin(), undo_.end() - undoLevels_);
}

void PhraseList::ForgetRemovals() {
  undo_.clear();
}

int PhraseList::UndoSize() const {
  return undo_.empty() ? 0 : static_cast<int>(undo_.back().records.size());
}

bool PhraseList::Undo() {
  if (undo_.empty()) return false;
  Removal removal = std::move(undo_.back());
  undo_.pop_back();
  Restore(removal);
  return true;
}

void PhraseList::Restore(Removal& removal) {
  const std::size_t n = entries_.size();
  const std::size_t m = removal.records.size();
  auto removedText = [&](const Entry& e) { return removal.text.View(e.place, e.length); };

  // Items added since the removal keep their place; a removed one equal to one of them
  // stays out.
  std::vector<char> skip(m);
  const std::size_t since = std::min<std::size_t>(static_cast<std::size_t>(removal.countAfter), n);
  if (since < n) {
    FoldedIndex added;
    added.Reserve(n - since);
    for (std::size_t i = since; i < n; ++i)
      added.Add(static_cast<std::uint32_t>(i), entries_[i].hash);
    for (std::size_t j = 0; j < m; ++j) {
      const Entry& e = removal.records[j];
      const std::string_view text = removedText(e);
      skip[j] = added.Contains(e.hash, [&](std::uint32_t item) {
        return EqualsIgnoringAsciiCase(Text(entries_[item]), text);
      });
    }
  }

  // Into an empty list the removal's own arena comes over as it is: no text is copied.
  const bool adopt = n == 0;
  if (adopt) {
    arena_ = std::move(removal.text);
    lastParentLength_ = kNoText;
  }

  // Which records come back, where, and how many listed items go before each.
  std::vector<std::uint32_t> back;    // record numbers
  std::vector<std::uint32_t> before;  // listed items before each
  back.reserve(m);
  before.reserve(m);
  std::size_t skipped = 0;
  for (std::size_t j = 0; j < m; ++j) {
    if (skip[j]) {
      ++skipped;
      continue;
    }
    const std::size_t wanted = removal.PositionOf(j) - skipped;  // its place among all
    before.push_back(static_cast<std::uint32_t>(std::min(wanted - back.size(), n)));
    back.push_back(static_cast<std::uint32_t>(j));
  }
  const std::size_t k = back.size();
  if (k == 0) return;

  // Merge from the back, in place: every listed item moves up by the records before it.
  for (std::size_t j = 0; j < k; ++j) {
    entries_.push_back(Entry{});
    selected_.push_back(0);
  }
  std::vector<std::uint32_t> placed(k);
  std::size_t i = n;
  for (std::size_t j = k; j-- > 0;) {
    for (; i > before[j]; --i) {
      const Entry moved = entries_[i - 1];
      entries_.Mutable(i - 1 + j + 1) = moved;
      selected_[i + j] = selected_[i - 1];
    }
    Entry e = removal.records[back[j]];
    if (!adopt) e.place = arena_.Add(removedText(e));
    const std::size_t at = before[j] + j;
    entries_.Mutable(at) = e;
    const bool selected = removal.SelectedAt(back[j]);
    selected_[at] = selected ? 1 : 0;
    selectedCount_ += selected ? 1 : 0;
    placed[j] = static_cast<std::uint32_t>(at);
  }

  if (itemIndex_ >= 0)
    itemIndex_ += static_cast<int>(
        std::upper_bound(before.begin(), before.end(), static_cast<std::uint32_t>(itemIndex_)) -
        before.begin());
  for (std::size_t j = 0; j < k; ++j)
    if (static_cast<int>(back[j]) == removal.current) itemIndex_ = static_cast<int>(placed[j]);

  const std::size_t total = n + k;
  if (k == 1) {
    index_.Shift(placed[0], +1);
    index_.Add(placed[0], entries_[placed[0]].hash);
  } else if (k * 8 > total) {
    RebuildIndex();
  } else {
    // Listed item i moves up by the number of records that go before it.
    std::vector<std::uint32_t> moves(n);
    std::size_t r = 0;
    for (std::size_t item = 0; item < n; ++item) {
      while (r < k && before[r] <= item) ++r;
      moves[item] = static_cast<std::uint32_t>(r);
    }
    index_.RenumberAll([&](std::uint32_t item) { return item + moves[item]; });
    for (std::uint32_t at : placed) index_.Add(at, entries_[at].hash);
  }

  // Parents' text is kept again in this list's arena, now that the index is whole.
  if (!adopt) {
    for (std::size_t j = 0; j < k; ++j) {
      Entry e = entries_[placed[j]];
      if (e.parentLength == kNoText) continue;
      KeepParent(e, removal.text.View(e.parent, e.parentLength));
      entries_.Mutable(placed[j]) = e;
    }
  }
  ++editCount_;
  Changed();
}

}  // namespace longtail
