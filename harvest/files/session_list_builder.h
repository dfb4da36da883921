#pragma once
// Rebuilds a result list from a session's entries, in order, checking each as it comes,
// so that a damaged file is refused at the entry that is wrong and never yields a list
// the run could not have made: the seeds come first (as typed, so they may repeat); every
// other entry is listed once by the list's own rule (ASCII letters folded), is not its
// own parent, and has its listed parent's depth + 1.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "harvest/files/session_origin.h"
#include "harvest/store/phrase_list.h"

namespace longtail {

class SessionListBuilder {
 public:
  // Clears `list`; the first `seedCount` entries are the seeds.
  SessionListBuilder(PhraseList& list, std::size_t seedCount);

  // Appends the entry; false with `why` naming it when it cannot be taken.
  bool Add(std::string_view text, const SessionOrigin& origin, std::string& why);
  // False with `why` when the entries end before the seeds do.
  bool Finish(std::string& why) const;
  std::int64_t Count() const { return list_.Count(); }

 private:
  std::string Entry(std::int64_t index, std::string_view text) const;
  // The listed item whose text is `text` (ASCII case folded), or -1.
  std::int64_t ListedParent(std::string_view text);

  PhraseList& list_;
  std::size_t seedCount_;
  SessionOriginSetter origins_;
  std::int64_t lastParent_ = -1;
  std::array<std::int64_t, 4> cursors_{-1, -1, -1, -1};  // parents found lately, one per chain
  std::size_t nextCursor_ = 0;                           // the one a lookup replaces next
};

}  // namespace longtail
