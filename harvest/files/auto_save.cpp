#include "harvest/files/auto_save.h"

#include <exception>
#include <utility>

#include "harvest/files/keyword_file.h"
#include "harvest/files/phrase_provenance.h"
#include "harvest/files/result_file.h"
#include "harvest/files/shrink_guard.h"

namespace longtail {

AutoSaveSchedule::AutoSaveSchedule(PeriodicTimer& timer, Dispatcher& dispatcher, Sources sources)
    : timer_(timer),
      dispatcher_(dispatcher),
      sources_(std::move(sources)),
      worker_(std::make_unique<SerialWorker>(SerialWorker::Priority::Background)) {
  if (!sources_.write)
    sources_.write = [guard = std::make_shared<ShrinkGuard>()](const std::string& path,
                                                               const PhraseList::Snapshot& phrases,
                                                               std::string& error) {
      const auto count = static_cast<std::size_t>(phrases.Count());
      if (!guard->BeforeReplacing(path, count, error) ||
          !WriteResultFile(path, ResultFormat::KeywordList, RowsIn(phrases), error))
        return false;
      guard->Written(path, count);
      return true;
    };
}

AutoSaveSchedule::~AutoSaveSchedule() {
  alive_.reset();
  worker_.reset();
}

void AutoSaveSchedule::SetEnabled(bool enabled) {
  if (enabled && !enabled_) failing_ = false;
  enabled_ = enabled;
  Restart();
}

void AutoSaveSchedule::SetPeriodSeconds(int seconds) {
  periodSeconds_ = seconds;
  Restart();
}

void AutoSaveSchedule::Restart() {
  // The spin edit sets no maximum: keep huge periods within the timer's range.
  constexpr long long kMaxIntervalMs = 2147483647;
  const long long ms = static_cast<long long>(periodSeconds_) * 1000;
  if (Running())
    timer_.start(std::chrono::milliseconds(ms < kMaxIntervalMs ? ms : kMaxIntervalMs));
  else
    timer_.stop();
}

AutoSaveSchedule::TickOutcome AutoSaveSchedule::Tick() {
  if (saving_) {
    if (sources_.debugLog)
      sources_.debugLog("auto-save: the previous save is still running; tick skipped");
    return TickOutcome::Skipped;
  }
  const std::string dir = sources_.directory ? sources_.directory() : std::string();
  const std::string name = sources_.fileName ? sources_.fileName() : std::string();
  std::string path = JoinAutoSavePath(dir, name);
  PhraseList::Snapshot phrases = sources_.phrases ? sources_.phrases() : PhraseList::Snapshot();
  saving_ = true;
  worker_->Post([this, weak = std::weak_ptr<int>(alive_), write = sources_.write,
                 path = std::move(path), phrases = std::move(phrases)]() mutable {
    std::string error;
    bool written = false;
    try {
      written = write(path, phrases, error);
    } catch (const std::exception& e) {
      error = e.what();
    }
    // The snapshot goes back with the outcome, so its text is let go on the GUI thread.
    dispatcher_.post([this, weak, written, path = std::move(path), error = std::move(error),
                      phrases = std::move(phrases)] {
      if (weak.lock()) Finish(written, path, error);
    });
  });
  return TickOutcome::Started;
}

bool AutoSaveSchedule::SaveNow(std::string& error) {
  // The save in progress finishes first; its outcome, posted back, no longer counts.
  worker_.reset();
  alive_ = std::make_shared<int>(0);
  worker_ = std::make_unique<SerialWorker>(SerialWorker::Priority::Background);
  saving_ = false;
  const std::string dir = sources_.directory ? sources_.directory() : std::string();
  const std::string name = sources_.fileName ? sources_.fileName() : std::string();
  const std::string path = JoinAutoSavePath(dir, name);
  const PhraseList::Snapshot phrases =
      sources_.phrases ? sources_.phrases() : PhraseList::Snapshot();
  bool written = false;
  try {
    written = sources_.write(path, phrases, error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (written) failing_ = false;
  if (sources_.saved) sources_.saved(written);
  return written;
}

void AutoSaveSchedule::Finish(bool written, const std::string& path, const std::string& error) {
  saving_ = false;
  if (written) {
    failing_ = false;
  } else {
    const bool alreadyShown = failing_ && failingPath_ == path;
    failing_ = true;
    failingPath_ = path;
    if (!alreadyShown && sources_.reportError) sources_.reportError(error);
  }
  if (sources_.saved) sources_.saved(written);
}

}  // namespace longtail
