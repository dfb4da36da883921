#pragma once
// The parts of a session kept as JSON: the meta record of the journal (seeds, options,
// sources, hosts), and the whole-file JSON sessions of earlier versions (format version
// 1), which are still read so that sessions users have keep resuming. Such a file is
// rewritten as a journal at its first keep. The version 1 reader stays until no release
// that writes version 1 is supported; it is read-only and is never used for writing.

#include <istream>
#include <string>
#include <string_view>

#include "harvest/files/session_file.h"

namespace longtail {

// Everything of `session` but its results, chains and failed phrases, as compact JSON.
std::string SessionMetaJson(const HarvestSession& session);
// Reads that JSON into `session`; false with `why` when it is not such meta.
bool ReadSessionMeta(std::string_view json, HarvestSession& session, std::string& why);

// True when `bytes` begin like a version 1 session file.
bool LooksLikeJsonSession(std::string_view bytes);

// Reads a version 1 session as it streams in: the entries go into `list` one by one
// through the same checks as a journal's, so memory stays that of the list. `name` names
// the file in errors.
SessionReadStatus ReadJsonSession(std::istream& in, const std::string& name,
                                  HarvestSession& session, PhraseList& list, std::string& error);

}  // namespace longtail
