#pragma once
// What a filtered view of a phrase list shows: the items that every condition set accepts.
// Conditions sit in slots, so that independent controls each own one (the search field
// over the result list, a group filter) and setting one leaves the others alone.

#include <array>
#include <functional>
#include <string_view>

namespace longtail {

class PhraseList;

class PhraseFilter {
 public:
  // Asked about one item of the list; must not change the list.
  using Condition = std::function<bool(const PhraseList& list, int item)>;
  enum class Slot { Search, Group };

  // An empty condition clears the slot.
  void Set(Slot slot, Condition condition);
  const Condition& Get(Slot slot) const { return conditions_[Index(slot)]; }
  // True when some slot holds a condition: the view then shows a part of the list.
  bool Active() const;
  bool Accepts(const PhraseList& list, int item) const;

 private:
  static std::size_t Index(Slot slot) { return static_cast<std::size_t>(slot); }
  std::array<Condition, 2> conditions_;
};

// The condition of a search typed as `typed` (UTF-8): every word of it (words are
// separated by spaces, tabs or ideographic spaces) occurs in the phrase, ignoring the case
// of ASCII letters. Empty when the text holds no word: the search shows everything.
PhraseFilter::Condition SearchCondition(std::string_view typed);

}  // namespace longtail
