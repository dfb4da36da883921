#include "app/gui/session_controller.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>

#include "app/gui/export_autosave.h"
#include "app/gui/export_autosave_controller.h"
#include "app/gui/preferences.h"
#include "app/gui/run_panel.h"
#include "app/gui/run_session.h"
#include "app/gui/session_files.h"
#include "app/gui/skinned_controls.h"
#include "app/gui/window_messages.h"
#include "app/gui/window_settings.h"
#include "app/gui/write_failure.h"
#include "app/gui/write_failure_notices.h"
#include "harvest/files/auto_save.h"
#include "harvest/files/session_file.h"

namespace longtail {

namespace {

// How often the session is rewritten while auto-save is off.
constexpr int kSessionPeriodMs = 5000;

QString Identity(const QString& path) {
  const QFileInfo info(path);
  return info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size()) +
         QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

}  // namespace

SessionController::SessionController(QWidget* window, const MainWindowSettings& settings,
                                     SettingsStore* store, RunPanel& runPanel, PhraseList& results,
                                     const ExportAutoSaveController& autoSave,
                                     WindowMessages& messages)
    : sessionDir_(settings.sessionDir),
      fallbackDir_(settings.sessionFallbackDir.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                       : settings.sessionFallbackDir),
      store_(store),
      runPanel_(runPanel),
      results_(results),
      autoSave_(autoSave),
      messages_(messages) {
  timer_ = new QTimer(window);
  timer_->setObjectName(QStringLiteral("sessionTimer"));
  timer_->setInterval(kSessionPeriodMs);
  connect(timer_, &QTimer::timeout, this, Guarded(this, &SessionController::keepSession));
  // Once the window is up, so that the question stands over it.
  if (!sessionDir_.isEmpty())
    QTimer::singleShot(0, this, Guarded(this, &SessionController::offerInterrupted));
}

SessionController::~SessionController() = default;

void SessionController::startForQuery(const std::vector<std::string>& seeds,
                                      const std::string& expansion) {
  if (!sessionDir_.isEmpty()) start(FreeSessionPath(basePath()), seeds, expansion);
}

QString SessionController::sessionFile() const {
  return session_ ? session_->path : QString();
}

QString SessionController::basePath() const {
  if (autoSave_.autoSaveChecked())
    return SessionBasePath(autoSave_.autoSaveFolder(), autoSave_.autoSaveFileName());
  return SessionBasePath(sessionDir_, QString());
}

// The remembered file of the last run, then every session file beside the auto-save file
// and in the session folder.
QStringList SessionController::candidates() const {
  QStringList paths;
  if (store_) {
    const QString remembered = store_->Get(prefs::kSessionFile).value_or(QString());
    if (!remembered.isEmpty() && QFileInfo::exists(remembered)) paths << remembered;
  }
  paths << ExistingSessionPaths(
      SessionBasePath(autoSave_.autoSaveFolder(), autoSave_.autoSaveFileName()));
  paths << ExistingSessionPaths(SessionBasePath(sessionDir_, QString()));
  QStringList unique;
  for (const QString& path : paths) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!unique.contains(absolute)) unique << absolute;
  }
  return unique;
}

// Each candidate is read straight into the result list, which is empty at start: continuing
// keeps it there, declining clears it again.
void SessionController::offerInterrupted() {
  if (runPanel_.run().Running()) return;
  for (const QString& path : candidates()) {
    HarvestSession session;
    SessionTail tail;
    std::string error;
    const SessionReadStatus status = ReadSession(LocalPath(path), session, results_, &tail, error);
    if (status != SessionReadStatus::Ok) {
      results_.Clear();
      results_.ForgetRemovals();
      if (status != SessionReadStatus::Missing) reportUnusable(path, error);
      continue;
    }
    const QString first =
        session.seeds.empty() ? QString() : QString::fromStdString(session.seeds[0]);
    QString question = tr("上次的查询没有完成就中断了（关键词：%1，已找到 %2 个长尾词）。\n"
                          "要继续这次查询吗？选择“取消”则不再提示。")
                           .arg(first)
                           .arg(results_.Count());
    // A keep cut short by the interruption: its torn end is dropped.
    if (tail.tornBytes > 0)
      question += QLatin1Char('\n') +
                  tr("（会话文件末尾有 %1 字节没有写完，已舍去；查询从这之前的长尾词继续。）")
                      .arg(tail.tornBytes);
    if (messages_.Confirm(question)) {
      results_.ForgetRemovals();
      resume(path, session, tail);
      return;  // other interrupted sessions wait for a later start
    }
    results_.Clear();
    results_.ForgetRemovals();
    if (SetSessionAside(path).isEmpty())
      messages_.Tell(tr("无法把会话文件移开，下次启动时还会提示：%1").arg(path));
  }
}

// Told once per file as it stands: a file that changes is told about again.
void SessionController::reportUnusable(const QString& path, const std::string& error) {
  QStringList reported;
  if (store_) reported = store_->Get(prefs::kReportedSessions).value_or(reported);
  const QString identity = Identity(path);
  if (reported.contains(identity)) return;
  messages_.Tell(tr("会话文件无法继续：%1\n原因：%2\n这个文件保持原样，新的会话保存到其他文件。")
                     .arg(path, CauseInWords(ReadWriteFailure(error))));
  if (!store_) return;
  reported << identity;
  store_->Put(prefs::kReportedSessions, reported);
  store_->Sync();
}

void SessionController::resume(const QString& path, const HarvestSession& session,
                               const SessionTail& tail) {
  runPanel_.showSessionOptions(session);
  runPanel_.resumeRun(session);
  if (runPanel_.run().Running())
    start(path, session.seeds, session.expansion, &tail);
  else
    QFile::remove(path);  // nothing was left to ask: the session is done
}

void SessionController::start(const QString& path, std::vector<std::string> seeds,
                              std::string expansion, const SessionTail* continued) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  session_ = std::make_unique<RunSession>(path, std::move(seeds), std::move(expansion));
  // Told on the keeper's worker; acted on here, and only for the session it was about.
  const std::uint64_t generation = ++generation_;
  const QPointer<SessionController> self(this);
  session_->keeper.SetReport([self, generation](const std::string& error) {
    QMetaObject::invokeMethod(
        self, [self, generation, error] { self->keepFailed(generation, error); },
        Qt::QueuedConnection);
  });
  // A resumed session goes on appending to the file it was read from.
  if (continued) session_->keeper.ContinueFrom(*continued, results_);
  // Remembered at once: a start after a crash finds the file even if the folders changed.
  if (store_) {
    store_->Put(prefs::kSessionFile, path);
    store_->Sync();
  }
  keepSession();
  syncTimer();
}

void SessionController::keepFailed(std::uint64_t generation, const std::string& error) {
  if (!session_ || generation != generation_ || error.empty()) return;
  const QString fallback = FreeSessionPath(SessionBasePath(fallbackDir_, QString()));
  const bool canMove =
      !session_->movedToFallback && !fallbackDir_.isEmpty() &&
      QFileInfo(session_->path).absolutePath() != QFileInfo(fallback).absolutePath();
  if (!canMove) {
    messages_.WriteFailures().Show(WriteFailureNotices::File::Session, error);
    return;
  }
  messages_.WriteFailures().Show(WriteFailureNotices::File::Session, error,
                                 tr("会话改为保存到：%1").arg(QDir::toNativeSeparators(fallback)));
  const QString failed = session_->path;
  std::vector<std::string> seeds = session_->seeds;
  std::string expansion = session_->expansion;
  session_.reset();       // lets the failed keep's worker finish
  QFile::remove(failed);  // whatever it holds is behind; it is not to be offered later
  start(fallback, std::move(seeds), std::move(expansion));
  if (session_) session_->movedToFallback = true;
}

HarvestSession SessionController::now(const RunSession& running) {
  HarvestSession s;
  s.seeds = running.seeds;
  s.broad = runPanel_.BroadRelevance();
  s.mustContain = runPanel_.MustContain();
  s.expansion = running.expansion;
  s.exclude = runPanel_.ExcludeWords();
  s.maxDepth = std::clamp(runPanel_.MaxDepth(), 0, static_cast<int>(PhraseOrigin::kDeepest));
  s.endpoints = runPanel_.run().Endpoints();
  // Items deleted while the run goes can leave a chain past the end of the list.
  s.chains = runPanel_.run().Positions();
  for (ChainPosition& chain : s.chains)
    chain.next = std::min<std::int32_t>(chain.next, results_.Count());
  s.failed = runPanel_.run().FailedPhrases();
  return s;
}

void SessionController::keepSession() {
  if (!session_ || !runPanel_.run().Running()) return;
  // A list cleared or filtered below its seeds holds nothing a later start could resume.
  if (results_.Count() < static_cast<int>(session_->seeds.size())) return;
  session_->keeper.Keep(now(*session_), results_);
}

void SessionController::finish() {
  if (!session_) return;
  const QString path = session_->path;
  session_.reset();  // lets a write in progress finish first
  QFile::remove(path);
  if (store_ && store_->Get(prefs::kSessionFile) == path) {
    store_->Remove(prefs::kSessionFile);
    store_->Sync();
  }
  syncTimer();
}

void SessionController::interrupt(bool tellFailure) {
  if (!session_) return;
  // The user stopped the run already: it is not to be offered again.
  if (!runPanel_.run().Proceed()) {
    finish();
    return;
  }
  const std::unique_ptr<RunSession> running = std::move(session_);
  timer_->stop();
  if (results_.Count() < static_cast<int>(running->seeds.size())) return;
  std::string error;
  if (!running->keeper.KeepNow(now(*running), results_, error) && tellFailure)
    messages_.ShowError(tr("会话文件没能保存：%1").arg(FailureInWords(ReadWriteFailure(error))));
}

// The auto-save tick keeps the session while auto-save runs; the session timer otherwise.
void SessionController::syncTimer() {
  const bool own = session_ && !autoSave_.autoSave().Running();
  if (own && !timer_->isActive())
    timer_->start();
  else if (!own)
    timer_->stop();
}

}  // namespace longtail
