#pragma once
// The item store of a list box: ordered phrases (UTF-8), per-item selection, where each
// phrase came from, and a current item, with the list box's case-insensitive exact-match search
// answered from an index in O(1). The harvest run uses the result list's PhraseList as its queue;
// a list box view only shows it.
//
// Sized for a million phrases: the text lives once, packed in an arena; each item is a
// 24-byte record (text place and length, cached hash of the folded text, parent text place
// and length, source tag, depth) plus a selection byte, and the index holds 32-bit item
// numbers with those hashes. That is about 45 bytes an item beyond its text.
// Records sit in shared chunks and text blocks are shared too, so Share() hands out a
// snapshot of the items in microseconds that another thread may read (auto-save does).
//
// A phrase names its parent by text, kept in the list's own arena: for a phrase found by a
// listed item that is the item's own text (no copy), which stays when the item goes.
//
// Every removal (Delete, DeleteSelected, RemoveIf, Clear) can be undone: the list keeps
// what each one took (the records, their text and their positions, never a copy of the
// list) for the last few removals, and Undo() puts the last one back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/list_model.h"
#include "harvest/store/folded_index.h"
#include "harvest/store/phrase_text_arena.h"
#include "harvest/store/shared_chunks.h"
#include "harvest/store/source_tag.h"

namespace longtail {

// Where a listed phrase came from. The parent's text is a view: read from a list, it is
// valid until that list next changes (from a snapshot, as long as the snapshot).
struct PhraseOrigin {
  static constexpr int kDeepest = 0xFFFF;
  SourceTag source;  // the source whose answer named it; none for seeds and typed phrases
  int depth = 0;     // seeds 0; one more than the parent's
  std::optional<std::string_view> parent;  // the phrase whose answer named it
};

// Final, so calls through a PhraseList are direct; a list box view reaches it as a ListModel.
class PhraseList final : public ListModel {
 public:
  class Snapshot;
  static constexpr int kDefaultUndoLevels = 10;

  PhraseList();
  ~PhraseList() override;
  // Not copyable: a copy would append into the same text blocks.
  PhraseList(const PhraseList&) = delete;
  PhraseList& operator=(const PhraseList&) = delete;
  PhraseList(PhraseList&&) noexcept;
  PhraseList& operator=(PhraseList&&) noexcept;

  int Count() const override { return static_cast<int>(entries_.size()); }
  // The text of an item, in place: valid until the list next changes.
  std::string_view View(int index) const override;
  // A copy of the text of an item.
  std::string Item(int index) const { return std::string(View(index)); }
  std::string operator[](int index) const { return Item(index); }
  // A copy of every item, in order.
  std::vector<std::string> Items() const;

  // Where the item came from; a new item has no origin until one is set.
  PhraseOrigin Origin(int index) const;
  // Sets where the item came from. The parent's text is kept by the list: the text of a
  // listed item that equals it byte for byte, the parent set last, or a copy.
  void SetOrigin(int index, const PhraseOrigin& origin);

  void Append(std::string_view phrase);
  // Appends `phrase` unless an item equals it ignoring ASCII letter case: one hash and one
  // probe where ContainsExact followed by Append take two. True when appended.
  bool AppendIfAbsent(std::string_view phrase);
  // Appends item `index` of `from` with its origin unless an item equals it ignoring ASCII
  // letter case. True when appended.
  bool AppendIfAbsent(const PhraseList& from, int index);
  void Insert(int index, std::string_view phrase);  // index == Count() appends
  void Delete(int index);
  void Clear() override;

  // True when an item equals `phrase` ignoring the case of ASCII letters. O(1).
  bool ContainsExact(std::string_view phrase) const;
  // Index of the first such item, or -1. O(1).
  int IndexOfExact(std::string_view phrase) const;

  bool Selected(int index) const override {
    return selected_.at(static_cast<std::size_t>(index)) != 0;
  }
  void SetSelected(int index, bool selected) override;
  int SelectedCount() const override { return selectedCount_; }
  void SelectAll(bool selected) override;
  // Deletes every selected item in one pass; same result as deleting them one by one.
  void DeleteSelected();
  // Deletes every item for which `drop` is true, in one pass, keeping the order. `drop` is
  // asked about every item in order, exactly once, and must not change the list.
  void RemoveIf(const std::function<bool(const std::string&)>& drop);

  // Undo of removals, last first. Undo() puts the items the last removal took back where
  // they were (among the items still listed, before those added since), with their
  // origins and selection; an item that was current is current again. An item added since
  // that equals a removed one (ignoring ASCII letter case) keeps its place and the removed
  // one stays out. O(removed + Count()). False when there is nothing to undo.
  bool Undo();
  bool CanUndo() const { return !undo_.empty(); }
  // Phrases the next Undo() puts back (0: none).
  int UndoSize() const;
  // How many removals are kept (0: none; the oldest go first).
  void SetUndoLevels(int levels);
  void ForgetRemovals();

  // The current (focused) item, -1 for none. Kept on the same item across deletes and
  // inserts before it; -1 when that item goes.
  int ItemIndex() const override { return itemIndex_; }
  void SetItemIndex(int index) override;

  // The items as they are now, unaffected by later changes; readable on any thread.
  Snapshot Share() const;

  // Counts the changes of the items other than appends (inserts, deletes, removals,
  // clearing, undo): a view that sees it unchanged knows the items it saw are still in place.
  std::uint64_t EditCount() const override { return editCount_; }

  // Called after every change of the items (not of selection or current item).
  void SetOnChange(std::function<void()> onChange) override { onChange_ = std::move(onChange); }

 private:
  using Place = PhraseTextArena::Place;
  static constexpr std::uint32_t kNoText = 0xFFFFFFFFu;  // parentLength of an item without one
  struct Entry {
    Place place;
    std::uint32_t length;
    std::uint32_t hash;  // of the text with its ASCII letters folded
    Place parent;
    std::uint32_t parentLength;  // kNoText: no parent
    SourceTag source;
    std::uint16_t depth;
  };
  static_assert(sizeof(Entry) == 24);
  class Removal;

  // `index` as a record number; throws std::out_of_range when there is no such item.
  std::size_t CheckedIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size())
      throw std::out_of_range("PhraseList: no such item");
    return static_cast<std::size_t>(index);
  }
  std::string_view Text(const Entry& e) const { return arena_.View(e.place, e.length); }
  // The origin of `e`, whose parent's text `text` (an arena or a snapshot of one) holds.
  template <typename TextSource>
  static PhraseOrigin OriginOf(const Entry& e, const TextSource& text) {
    PhraseOrigin origin{e.source, e.depth, std::nullopt};
    if (e.parentLength != kNoText) origin.parent = text.View(e.parent, e.parentLength);
    return origin;
  }
  Entry Store(std::string_view phrase, std::uint32_t hash);
  // Appends `phrase` unless the index holds it; no change notice.
  bool Admit(std::string_view phrase, std::uint32_t hash);
  bool Matches(std::uint32_t item, std::string_view phrase) const;
  // Sets `e`'s parent to `parent`, kept in this list's arena (see SetOrigin).
  void KeepParent(Entry& e, std::string_view parent);
  // Removes the items marked in `dropped` (`count` of them), keeping the order.
  void RemoveMarked(const std::vector<char>& dropped, std::size_t count);
  void RebuildIndex();
  void CompactTextIfWasteful();
  // A removal of the records at `positions` (ascending), with copies of their text.
  Removal CopyOut(const std::vector<std::uint32_t>& positions) const;
  void Remember(Removal removal);
  void Restore(Removal& removal);
  void Changed() {
    if (onChange_) onChange_();
  }

  SharedChunks<Entry> entries_;
  std::vector<char> selected_;
  PhraseTextArena arena_;
  FoldedIndex index_;
  std::uint64_t editCount_ = 0;
  int selectedCount_ = 0;
  int itemIndex_ = -1;
  // The parent text kept last, which the next items are likely to share.
  Place lastParent_;
  std::uint32_t lastParentLength_ = kNoText;
  std::vector<Removal> undo_;  // oldest first
  int undoLevels_ = kDefaultUndoLevels;
  std::function<void()> onChange_;
};

class PhraseList::Snapshot {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  std::string_view View(int index) const {
    const Entry& e = entries_[static_cast<std::size_t>(index)];
    return text_.View(e.place, e.length);
  }
  PhraseOrigin Origin(int index) const {
    return OriginOf(entries_[static_cast<std::size_t>(index)], text_);
  }
  std::vector<std::string> Items() const;
  // For each item, the first item whose text equals its parent's byte for byte; -1 when it
  // has no parent or the parent is not listed. O(Count()).
  std::vector<std::int32_t> ParentItems() const;

 private:
  friend class PhraseList;
  SharedChunks<Entry>::View entries_;
  PhraseTextArena::Snapshot text_;
};

}  // namespace longtail
