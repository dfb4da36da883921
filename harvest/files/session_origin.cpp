#include "harvest/files/session_origin.h"

#include <algorithm>

namespace longtail {

SessionOrigin SessionOriginAt(const PhraseList::Snapshot& list, int index) {
  const PhraseOrigin origin = list.Origin(index);
  SessionOrigin out;
  out.source = origin.source.Id();
  out.parentText = origin.parent;
  out.depth = origin.depth;
  return out;
}

void SessionOriginSetter::Set(int index, const SessionOrigin& origin) {
  PhraseOrigin set;
  if (!origin.source.empty()) {
    if (origin.source != lastSource_) {
      lastSource_ = origin.source;
      lastTag_ = SourceTag::Of(origin.source);
    }
    set.source = lastTag_;
  }
  if (origin.parentEntry >= 0 && origin.parentEntry < index)
    set.parent = list_.View(static_cast<int>(origin.parentEntry));
  else
    set.parent = origin.parentText;
  set.depth = std::clamp(origin.depth, 0, PhraseOrigin::kDeepest);
  list_.SetOrigin(index, set);
}

}  // namespace longtail
