#pragma once
// Resumable sessions of the window. While a run goes, its session (seeds, options, the
// result list with each phrase's origin, where each chain stands, failed phrases) is kept in
// the background, each keep appending what is new since the last: at every auto-save tick,
// or from a timer of its own ("sessionTimer") while auto-save is off. A keep that fails is
// told at once; the session then moves to the user's data folder and says so. A run that
// ends, finished or stopped, removes its file; a window closed during a run writes it once
// more. At the next start an interrupted session is offered: continuing restores the seeds,
// options and results and asks only what was not asked yet; declining sets the file aside.
// A file that cannot be read as a session is reported once and left as it is; new sessions
// take another name.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "harvest/store/phrase_list.h"

class QTimer;
class QWidget;

namespace longtail {

class ExportAutoSaveController;
class RunPanel;
class SettingsStore;
class WindowMessages;
struct HarvestSession;
struct MainWindowSettings;
struct RunSession;
struct SessionTail;

class SessionController : public QObject {
  Q_OBJECT

 public:
  // Keeps sessions in `settings.sessionDir` (none when empty) or beside the auto-save file;
  // `store` (may be null) remembers the running session's file and the files reported.
  SessionController(QWidget* window, const MainWindowSettings& settings, SettingsStore* store,
                    RunPanel& runPanel, PhraseList& results,
                    const ExportAutoSaveController& autoSave, WindowMessages& messages);
  ~SessionController() override;

  // The file the running run's session is kept in; empty when none is kept.
  QString sessionFile() const;
  // Where a session goes when its own folder cannot take it.
  QString fallbackFolder() const { return fallbackDir_; }

 public slots:
  // A query started a run: its session is kept from now on.
  void startForQuery(const std::vector<std::string>& seeds, const std::string& expansion);
  // Rewrites the running session in the background.
  void keepSession();
  // The run ended (finished or stopped): its session is done and its file goes.
  void finish();
  // The window closes while the run goes: the session is written once more to be resumed;
  // `tellFailure` says so when that write fails.
  void interrupt(bool tellFailure);
  // Auto-save was switched or its period changed: the auto-save tick keeps the session
  // while auto-save runs, the session timer otherwise.
  void syncTimer();

 private:
  void offerInterrupted();
  // Where a new run's session goes: beside the auto-save file while auto-save is on.
  QString basePath() const;
  QStringList candidates() const;
  void reportUnusable(const QString& path, const std::string& error);
  void resume(const QString& path, const HarvestSession& session, const SessionTail& tail);
  void start(const QString& path, std::vector<std::string> seeds, std::string expansion,
             const SessionTail* continued = nullptr);
  HarvestSession now(const RunSession& running);
  // A keep of session number `generation` failed with `error` (empty: succeeded again):
  // the first failure moves the session to the fallback folder.
  void keepFailed(std::uint64_t generation, const std::string& error);

  const QString sessionDir_;
  const QString fallbackDir_;
  SettingsStore* store_;
  RunPanel& runPanel_;
  PhraseList& results_;
  const ExportAutoSaveController& autoSave_;
  WindowMessages& messages_;
  QTimer* timer_ = nullptr;  // the window's child
  // The session of the run that goes, and its number among the sessions of this window.
  std::unique_ptr<RunSession> session_;
  std::uint64_t generation_ = 0;
};

}  // namespace longtail
