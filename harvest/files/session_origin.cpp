#include "harvest/files/session_origin.h"

#include <algorithm>

#include "harvest/sources/source.h"

namespace longtail {

SessionOrigin SessionOriginAt(const PhraseList::Snapshot& list, int index) {
  const PhraseOrigin origin = list.Origin(index);
  SessionOrigin out;
  const std::vector<Source>& sources = AllSources();
  if (origin.source > 0 && origin.source <= sources.size())
    out.source = sources[origin.source - 1].id;
  if (origin.parent != PhraseOrigin::kNoParent) {
    if (origin.parent < static_cast<std::uint32_t>(index))
      out.parentEntry = origin.parent;
    else if (origin.parent < static_cast<std::uint32_t>(list.Count()))
      out.parentText = list.View(static_cast<int>(origin.parent));
  }
  out.depth = origin.depth;
  return out;
}

void SessionOriginSetter::Set(int index, const SessionOrigin& origin) {
  PhraseOrigin set;
  if (!origin.source.empty()) {
    if (origin.source != lastSource_) {
      const Source* source = FindSource(origin.source);
      lastSource_ = origin.source;
      lastNumber_ = source ? static_cast<std::uint8_t>(source - AllSources().data() + 1) : 0;
    }
    set.source = lastNumber_;
  }
  std::int64_t parent = origin.parentEntry;
  if (parent < 0 && !origin.parentText.empty()) parent = list_.IndexOfExact(origin.parentText);
  if (parent >= 0 && parent < index) set.parent = static_cast<std::uint32_t>(parent);
  set.depth = static_cast<std::uint16_t>(std::clamp(origin.depth, 0, int(PhraseOrigin::kDeepest)));
  list_.SetOrigin(index, set);
}

int SessionOriginSetter::DepthOf(int index) const {
  return list_.Origin(index).depth;
}

}  // namespace longtail
