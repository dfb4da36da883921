#include "harvest/store/phrase_lineage.h"

#include <algorithm>

namespace longtail {
namespace {

constexpr std::string_view kSeparator = " \u203A ";
constexpr std::string_view kUnknown = "\u2026";

}  // namespace

std::string PhraseLineage::Text() const {
  std::string text;
  if (cut) text = kUnknown;
  for (const std::string& link : links) {
    if (!text.empty()) text += kSeparator;
    text += link;
  }
  return text;
}

PhraseLineage LineageOf(const PhraseList& list, int index) {
  PhraseLineage lineage;
  PhraseOrigin origin = list.Origin(index);
  lineage.source = origin.source;
  lineage.depth = origin.depth;
  lineage.links.emplace_back(list.View(index));
  while (origin.parent) {
    if (static_cast<int>(lineage.links.size()) >= kMaxLineageLinks) {
      lineage.cut = true;
      break;
    }
    lineage.links.emplace_back(*origin.parent);
    const int parentDepth = origin.depth - 1;
    const int parent = list.IndexOfExact(*origin.parent);
    if (parent < 0 || list.Origin(parent).depth != parentDepth) {
      // The parent is gone (or listed afresh): only a seed has no parents to miss.
      lineage.cut = parentDepth > 0;
      break;
    }
    origin = list.Origin(parent);
  }
  std::reverse(lineage.links.begin(), lineage.links.end());
  return lineage;
}

}  // namespace longtail
