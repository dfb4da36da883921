#pragma once
// A resumable harvest session: the seeds, the options, the sources and their hosts, the
// result list with each phrase's origin, where each chain stands and the phrases that
// failed. Kept as a journal that grows by appending (see session_journal.h); the JSON
// files of earlier versions are still read. A file that is damaged or written by a newer
// version is refused with a reason naming what is wrong, and left untouched.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "harvest/run/harvest_run.h"
#include "harvest/store/phrase_list.h"

namespace longtail {

// 2: the journal. 1: the JSON of earlier versions, still read (see session_json.h).
inline constexpr int kSessionVersion = 2;

struct SessionPhrase {
  std::string text;  // UTF-8
  SourceTag source;
  std::int64_t parent = -1;  // the parent's place among the results; -1: none listed
  int depth = 0;
};

struct HarvestSession {
  std::vector<std::string> seeds;  // the memo lines, as typed
  bool broad = true;
  bool mustContain = false;
  std::string expansion;
  std::vector<std::string> exclude;
  int maxDepth = 0;
  HarvestEndpoints endpoints;
  // Filled only by ReadSessionFile and read only by WriteSessionFile and RestoreResults;
  // ReadSession and the keeper take the list itself and leave it empty.
  std::vector<SessionPhrase> results;
  std::vector<ChainPosition> chains;
  std::vector<std::string> failed;
};

// Where a session file stands once read, so that keeping it can go on by appending.
struct SessionTail {
  bool appendable = false;  // a journal; false: the next keep rewrites the file
  std::uint64_t validBytes = 0;
  std::uint64_t tornBytes = 0;  // a record cut short at the end, dropped
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t entries = 0;
  std::size_t failed = 0;
  std::vector<std::string> tags;  // the file's source ids, by number from 1
  std::string metaJson;           // the meta record in force
  std::string positions;          // the payload of the positions record in force
  std::uint64_t superseded = 0;   // bytes of meta and positions records replaced since
  // For the user when something was dropped: what and why. Empty otherwise.
  std::string notice;
};

enum class SessionReadStatus { Ok, Missing, Unreadable, Damaged, Newer };

// Reads the session at `path` in one pass: seeds, options, chains and failed phrases into
// `session` (whose results stay empty), and the entries straight into `list` (cleared
// first), each checked as it comes: a seed has no origin, a parent comes before its
// child, a depth is its parent's + 1, no phrase is listed twice by the list's own rule.
// On anything but Ok, `error` says why, naming the entry, the file is untouched and the
// list holds part of the entries. `tail`, when given, says where the file stands.
SessionReadStatus ReadSession(const std::string& path, HarvestSession& session, PhraseList& list,
                              SessionTail* tail, std::string& error);

// The same, with the entries copied into `session.results`: for callers that look at a
// session before deciding to restore it. Costs a copy of the list.
SessionReadStatus ReadSessionFile(const std::string& path, HarvestSession& session,
                                  std::string& error);
// Writes `session` with its results to `path`, replacing it atomically.
bool WriteSessionFile(const std::string& path, const HarvestSession& session, std::string& error);

// Copies the items and origins of a shared list into `session.results` (any thread).
void TakeResults(HarvestSession& session, const PhraseList::Snapshot& list);
// Fills `list` with the session's results and their origins.
void RestoreResults(const HarvestSession& session, PhraseList& list);

enum class SessionFileKind { Missing, Directory, Session, NotASession, Unreadable };
// What is at `path`, judged by the file's first bytes only.
SessionFileKind ProbeSessionFile(const std::string& path);

}  // namespace longtail
