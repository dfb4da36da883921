#pragma once
// Where a session entry came from, as session records name it, and the one place where
// that is turned into the origin a PhraseList keeps and back: the source by its id, the
// parent by an earlier entry or by its text, and the depth.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "harvest/store/phrase_list.h"

namespace longtail {

struct SessionOrigin {
  std::string_view source;        // source id; empty when not known
  std::int64_t parentEntry = -1;  // the parent, when it is an earlier entry
  std::string_view parentText;    // otherwise the parent by its text; empty: none
  int depth = 0;                  // seeds 0
};

// The origin of item `index` of a shared list, for writing. Its views point into the list
// and into the source registry.
SessionOrigin SessionOriginAt(const PhraseList::Snapshot& list, int index);

// Sets origins on a list being rebuilt from a session, item by item in list order.
class SessionOriginSetter {
 public:
  explicit SessionOriginSetter(PhraseList& list) : list_(list) {}
  // `index` is the item just appended; a parent named by an earlier entry or by text is
  // looked up in the list as rebuilt so far.
  void Set(int index, const SessionOrigin& origin);
  int DepthOf(int index) const;

 private:
  PhraseList& list_;
  std::string lastSource_;  // one lookup for a run of entries of one source
  std::uint8_t lastNumber_ = 0;
};

}  // namespace longtail
