#pragma once
// The provenance a result file shows for each listed phrase, read from the origins the
// list keeps (source, parent text, depth). This and session_origin.h are the places that
// know how a PhraseOrigin is held.

#include "harvest/files/result_file.h"
#include "harvest/store/phrase_list.h"

namespace longtail {

// Reads `list` when called; the list must outlive the function and not change meanwhile.
ProvenanceOf ProvenanceIn(const PhraseList& list);

// The list's rows with their provenance, read in place without copying the list. The
// list (or snapshot) must outlive the rows and not change meanwhile.
ResultRows RowsIn(const PhraseList& list);
ResultRows RowsIn(const PhraseList::Snapshot& list);

}  // namespace longtail
