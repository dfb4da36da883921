#pragma once
// Where a session entry came from, as session records name it, and the one place where
// that is turned into the origin a PhraseList keeps and back: the source by its id, the
// parent by its text (or, in version 1 files, by an earlier entry), and the depth.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "harvest/store/phrase_list.h"

namespace longtail {

struct SessionOrigin {
  std::string_view source;                     // source id; empty when not known
  std::optional<std::string_view> parentText;  // the parent by its text
  std::int64_t parentEntry = -1;               // or by an earlier entry (version 1 files)
  int depth = 0;                               // seeds 0
  bool operator==(const SessionOrigin&) const = default;
};

// The origin of item `index` of a shared list, for writing. Its views point into the
// snapshot and the source tag table.
SessionOrigin SessionOriginAt(const PhraseList::Snapshot& list, int index);

// Sets origins on a list being rebuilt from a session, item by item in list order.
class SessionOriginSetter {
 public:
  explicit SessionOriginSetter(PhraseList& list) : list_(list) {}
  // `index` is the item just appended.
  void Set(int index, const SessionOrigin& origin);
  int DepthOf(int index) const { return list_.Origin(index).depth; }

 private:
  PhraseList& list_;
  std::string lastSource_;  // one lookup for a run of entries of one source
  SourceTag lastTag_;
};

}  // namespace longtail
