#pragma once
// The session journal, the format sessions are kept in (version 2). After the file's mark
// come records (session_records.h): the settings (seeds, options, sources, hosts), the
// source ids the entries name, the entries — each phrase with its origin: source, parent
// by its text, depth; one answer's phrases share one origin — the failed phrases, and where
// each chain stands. A keep appends the records of what is new since the last keep, so
// its cost follows what is new, not the list's size; settings and positions records
// replace the ones before them. A checkpoint rewrites the file compactly, atomically,
// from a snapshot: at the first keep, after the list was edited other than by appending,
// after a failed write, or once replaced records take up half the file. A keep cut short
// leaves whole records and one torn record at the end, which the reader drops and reports.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "harvest/files/session_file.h"
#include "harvest/store/phrase_list.h"

namespace longtail {

// What one keep writes, taken on the thread that owns the list.
struct SessionState {
  HarvestSession meta;  // its results are not read
  PhraseList::Snapshot list;
  // The list's EditCount() when the snapshot was taken; none: not known, so the keep
  // rewrites the whole file.
  std::optional<std::uint64_t> editCount;
};

// Writes one session file; used by one thread at a time.
class SessionJournalWriter {
 public:
  explicit SessionJournalWriter(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  // The file at Path() is the one `tail` describes, read into a list whose EditCount()
  // was then `editCount`: keeping goes on by appending to it (after cutting off a torn
  // record at its end).
  void ContinueFrom(const SessionTail& tail, std::uint64_t editCount);

  // Writes what changed since the last keep. False with `error` on failure; the file
  // then still holds what the last successful keep wrote, and the next keep rewrites it.
  bool Keep(const SessionState& state, std::string& error);

  std::uint64_t Checkpoints() const { return checkpoints_; }
  std::uint64_t FileBytes() const { return written_.file.validBytes; }

 private:
  enum class AppendResult { Written, Changed, Failed };
  struct Written {
    SessionTail file;
    std::vector<std::string> seeds;
    std::uint64_t editCount = 0;
  };
  bool NeedsCheckpoint(const SessionState& state) const;
  AppendResult Append(const SessionState& state, const std::string& meta, std::string& error);
  bool Checkpoint(const SessionState& state, const std::string& meta, std::string& error);

  std::string path_;
  Written written_;
  std::uint64_t checkpoints_ = 0;
};

// Reads a journal from `fd` (at its start); see ReadSession. `name` names it in errors.
SessionReadStatus ReadJournal(int fd, const std::string& name, HarvestSession& session,
                              PhraseList& list, SessionTail& tail, std::string& error);

}  // namespace longtail
