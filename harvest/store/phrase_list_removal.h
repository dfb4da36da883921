#pragma once
// What one removal took from a PhraseList, kept so that it can be put back: the removed
// records with their text (and their parents' text) in an arena of their own, and where
// each one stood. Never a copy of the items that stayed.

#include <cstdint>
#include <vector>

#include "harvest/store/phrase_list.h"

namespace longtail {

class PhraseList::Removal {
 public:
  // The items taken, in list order; their text and parents' text places are in `text`.
  std::vector<Entry> records;
  PhraseTextArena text;
  // Where each one stood before the removal; empty for a whole list (0, 1, 2, ...).
  std::vector<std::uint32_t> positions;
  std::vector<char> selected;  // each one's selection; empty when none was selected
  int current = -1;            // the record that was the current item, if one was
  int countAfter = 0;          // items listed right after the removal

  std::uint32_t PositionOf(std::size_t record) const {
    return positions.empty() ? static_cast<std::uint32_t>(record) : positions[record];
  }
  bool SelectedAt(std::size_t record) const { return !selected.empty() && selected[record]; }
};

}  // namespace longtail
