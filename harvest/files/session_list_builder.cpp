#include "harvest/files/session_list_builder.h"

#include <algorithm>

#include "text/ascii_case.h"
#include "text/cp936.h"

namespace longtail {
namespace {

// The text as an error message may quote it: valid UTF-8, no control characters, short.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string shown = ValidUtf8(text.substr(0, kLongest + 4));
  if (shown.size() > kLongest) {
    std::size_t end = kLongest;
    while (end > 0 && (static_cast<unsigned char>(shown[end]) & 0xC0) == 0x80) --end;
    shown = shown.substr(0, end) + "…";
  }
  std::replace_if(
      shown.begin(), shown.end(),
      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
  return "\"" + shown + "\"";
}

}  // namespace

SessionListBuilder::SessionListBuilder(PhraseList& list, std::size_t seedCount)
    : list_(list), seedCount_(seedCount), origins_(list) {
  list_.Clear();
}

std::string SessionListBuilder::Entry(std::int64_t index, std::string_view text) const {
  return "entry " + std::to_string(index + 1) + " (" + Quoted(text) + ")";
}

bool SessionListBuilder::Add(std::string_view text, const SessionOrigin& origin, std::string& why) {
  const std::int64_t index = list_.Count();
  const bool seed = static_cast<std::size_t>(index) < seedCount_;
  if (!IsUtf8(text)) {
    why = Entry(index, text) + " is not UTF-8";
    return false;
  }
  // The seeds are listed as typed, repeats and all. A seed deleted while the run went
  // leaves its place to a phrase found later, which is checked as any.
  if (seed && origin == SessionOrigin{}) {
    list_.Append(text);
    return true;
  }
  if (text.empty()) {
    why = "entry " + std::to_string(index + 1) + " is empty";
    return false;
  }
  if (origin.depth < 0 || origin.depth > PhraseOrigin::kDeepest) {
    why = Entry(index, text) + " has no valid depth";
    return false;
  }
  if (origin.parentEntry >= index ||
      (origin.parentText && EqualsIgnoringAsciiCase(*origin.parentText, text))) {
    why = Entry(index, text) + " names a parent that does not come before it";
    return false;
  }
  // A parent listed before it (a parent named by text may have been deleted since; one
  // listed later is another phrase) gave it its depth.
  std::int64_t parent = origin.parentEntry;
  if (parent < 0 && origin.parentText) parent = ListedParent(*origin.parentText);
  if (parent >= 0) {
    const int expected =
        std::min<int>(origins_.DepthOf(static_cast<int>(parent)) + 1, PhraseOrigin::kDeepest);
    if (origin.depth != expected) {
      why = Entry(index, text) + " has depth " + std::to_string(origin.depth) +
            " where its parent's depth + 1 is " + std::to_string(expected);
      return false;
    }
  } else if (origin.parentText && origin.depth < 1) {
    why = Entry(index, text) + " has a parent but depth 0";
    return false;
  }
  if (!list_.AppendIfAbsent(text)) {
    why = Entry(index, text) + " repeats entry " + std::to_string(list_.IndexOfExact(text) + 1);
    return false;
  }
  origins_.Set(static_cast<int>(index), origin);
  return true;
}

// Entries found by one answer follow each other, and a chain asks the listed items in
// order: the parent is most often the last one found, or an item just after one found
// before (one per chain), which a comparison finds without a lookup.
std::int64_t SessionListBuilder::ListedParent(std::string_view text) {
  if (lastParent_ >= 0 && list_.View(static_cast<int>(lastParent_)) == text) return lastParent_;
  std::int64_t found = -1;
  std::size_t slot = nextCursor_;
  for (std::size_t c = 0; c < cursors_.size() && found < 0; ++c) {
    if (cursors_[c] < 0) continue;
    for (std::int64_t at = cursors_[c] + 1; at <= cursors_[c] + 4 && at < list_.Count(); ++at) {
      if (list_.View(static_cast<int>(at)) != text) continue;
      found = at;
      slot = c;
      break;
    }
  }
  if (found < 0) {
    found = list_.IndexOfExact(text);
    if (found < 0) return -1;
    nextCursor_ = (nextCursor_ + 1) % cursors_.size();
  }
  cursors_[slot] = found;
  lastParent_ = found;
  return found;
}

bool SessionListBuilder::Finish(std::string& why) const {
  if (static_cast<std::size_t>(list_.Count()) >= seedCount_) return true;
  why = "it lists fewer phrases than seeds";
  return false;
}

}  // namespace longtail
