#include "harvest/files/phrase_provenance.h"

namespace longtail {

ProvenanceOf ProvenanceIn(const PhraseList& list) {
  return [&list](std::size_t index) {
    const PhraseOrigin origin = list.Origin(static_cast<int>(index));
    PhraseProvenance from;
    from.source = origin.source.Id();
    if (origin.parent) from.parent = *origin.parent;
    from.depth = origin.depth;
    return from;
  };
}

}  // namespace longtail
