#include "harvest/files/session_keeper.h"

namespace longtail {

SessionKeeper::SessionKeeper(std::string path) : writer_(std::move(path)) {}

SessionKeeper::~SessionKeeper() = default;

void SessionKeeper::ContinueFrom(const SessionTail& tail, const PhraseList& list) {
  worker_.reset();
  writer_.ContinueFrom(tail, list.EditCount());
}

void SessionKeeper::Keep(HarvestSession meta, const PhraseList& list) {
  meta.results.clear();
  Post({std::move(meta), list.Share(), list.EditCount()});
}

bool SessionKeeper::KeepNow(HarvestSession meta, const PhraseList& list, std::string& error) {
  meta.results.clear();
  return WriteHere({std::move(meta), list.Share(), list.EditCount()}, error);
}

void SessionKeeper::SaveInBackground(HarvestSession session, PhraseList::Snapshot list) {
  session.results.clear();
  Post({std::move(session), std::move(list), std::nullopt});
}

bool SessionKeeper::SaveNow(HarvestSession session, const PhraseList::Snapshot& list,
                            std::string& error) {
  session.results.clear();
  return WriteHere({std::move(session), list, std::nullopt}, error);
}

void SessionKeeper::Post(SessionState state) {
  if (pending_.exchange(true)) return;
  if (!worker_) worker_ = std::make_unique<SerialWorker>(SerialWorker::Priority::Background);
  worker_->Post([this, state = std::move(state)] {
    std::string error;
    Write(state, error);
    pending_ = false;
  });
}

bool SessionKeeper::WriteHere(const SessionState& state, std::string& error) {
  worker_.reset();  // runs what was handed over, then joins
  pending_ = false;
  return Write(state, error);
}

bool SessionKeeper::Write(const SessionState& state, std::string& error) {
  const bool written = writer_.Keep(state, error);
  if (written) error.clear();
  bool changed;
  {
    std::lock_guard lock(errorMutex_);
    changed = error != lastError_;
    lastError_ = error;
  }
  if (changed && report_) report_(error);
  return written;
}

std::string SessionKeeper::LastError() const {
  std::lock_guard lock(errorMutex_);
  return lastError_;
}

}  // namespace longtail
