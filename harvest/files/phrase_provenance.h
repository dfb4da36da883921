#pragma once
// The provenance a result file shows for each listed phrase, read from the origins the
// list keeps (source, parent text, depth).

#include "harvest/files/result_file.h"
#include "harvest/store/phrase_list.h"

namespace longtail {

// Reads `list` when called; the list must outlive the function and not change meanwhile.
ProvenanceOf ProvenanceIn(const PhraseList& list);

}  // namespace longtail
