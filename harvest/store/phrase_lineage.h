#pragma once
// Where a listed phrase came from, as its chain of parents from a seed: "手机 › 手机品牌 ›
// 手机品牌排行", with the source that named it and its depth. The window's item hint and its
// copy command show it.
//
// The chain is walked by text: each phrase names its parent by text, and the list's index
// finds the item of that text in O(1). A parent that is no longer listed ends the walk
// there, as does one listed now at another depth (deleted, then found again along another
// path: its parents are not the ones this phrase was found by); its text is still known,
// so the chain shows it behind "…" unless its depth says it was a seed. Depths fall by one
// at every step, so the walk cannot come back on itself; it also stops after
// kMaxLineageLinks links, so a deep chain costs little and prints short.

#include <string>
#include <vector>

#include "harvest/store/phrase_list.h"

namespace longtail {

inline constexpr int kMaxLineageLinks = 32;

struct PhraseLineage {
  std::vector<std::string> links;  // the oldest link known first, the phrase itself last
  bool cut = false;  // the first link is not where the chain starts: parents before it are unknown
  SourceTag source;  // the source whose answer named the phrase; none for a seed or typed phrase
  int depth = 0;     // of the phrase; seeds 0

  // The links joined by " › ", behind "… › " when the chain is cut.
  std::string Text() const;
};

// The lineage of item `index` of `list` (which must exist).
PhraseLineage LineageOf(const PhraseList& list, int index);

}  // namespace longtail
