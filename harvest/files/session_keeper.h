#pragma once
// Keeps a session file up to date without holding up the thread that runs the harvest:
// the list is shared, not copied, and what is new since the last keep is encoded and
// appended on a background worker (session_journal.h). A keep still pending when the next
// one is asked for makes that one unnecessary: the next covers what both would have.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "harvest/files/serial_worker.h"
#include "harvest/files/session_file.h"
#include "harvest/files/session_journal.h"
#include "harvest/store/phrase_list.h"

namespace longtail {

class SessionKeeper {
 public:
  explicit SessionKeeper(std::string path);
  ~SessionKeeper();
  SessionKeeper(const SessionKeeper&) = delete;
  SessionKeeper& operator=(const SessionKeeper&) = delete;

  const std::string& Path() const { return writer_.Path(); }

  // The file at Path() is the session `list` was just rebuilt from by ReadSession, which
  // gave `tail`: keeping goes on by appending to it. Call before the first keep.
  void ContinueFrom(const SessionTail& tail, const PhraseList& list);

  // Told on the worker thread, right after a write, when the outcome changes: the error of
  // a write that failed, then an empty text once one succeeds again. Set before keeping.
  using Report = std::function<void(const std::string& error)>;
  void SetReport(Report report) { report_ = std::move(report); }

  // Keeps what changed since the last keep, on the worker, from a snapshot of `list` taken
  // now; `meta` is the session without its results.
  void Keep(HarvestSession meta, const PhraseList& list);
  // Lets the keeps handed over finish, then keeps here.
  bool KeepNow(HarvestSession meta, const PhraseList& list, std::string& error);

  // The same from a snapshot alone: without the list's edit count every such write
  // rewrites the whole file.
  void SaveInBackground(HarvestSession session, PhraseList::Snapshot list);
  bool SaveNow(HarvestSession session, const PhraseList::Snapshot& list, std::string& error);

  // Why the last write failed; empty once one succeeds.
  std::string LastError() const;

 private:
  void Post(SessionState state);
  bool Write(const SessionState& state, std::string& error);
  bool WriteHere(const SessionState& state, std::string& error);

  SessionJournalWriter writer_;  // on the worker; here only once the worker is joined
  Report report_;
  std::atomic<bool> pending_{false};
  mutable std::mutex errorMutex_;
  std::string lastError_;
  std::unique_ptr<SerialWorker> worker_;  // last: joined before the members above go
};

}  // namespace longtail
