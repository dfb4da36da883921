#pragma once
// The main window: the seed memo, the run's commands and options, the advertisement pane,
// the command bar and the result and export lists, all drawn from the embedded skin. It
// drives the harvest run through the Qt dispatcher and runs the list commands of the two
// lists' popup menus, buttons, double-clicks, keys and drag and drop; it remembers its
// settings between starts.
//
// Every control carries an objectName equal to its member's name without the trailing
// underscore ("queryButton", "resultList", ...), so that tests and tools find it with
// findChild.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/gui/window_messages.h"
#include "app/gui/window_settings.h"
#include "harvest/run/harvest_run.h"

class QDrag;
class QCloseEvent;

namespace lq {
class LqSkinData;
class LqSkinPanel;
class LqSkinGroupBox;
class LqSkinStdLabel;
class LqSkinStatusPanel;
class LqSkinXFormButton;
class LqSkinCheckRadioBox;
class LqSkinListBox;
class LqSkinSplitter;
class LqSkinScrollBar;
class LqSkinPopupMenu;
class LqSkinMemo2;
class LqSkinEdit;
class LqSkinSpinEdit;
class LqSkinSaveDialog;
class LqSkinSelectDirectoryDialog;
class MenuItem;
}  // namespace lq

namespace longtail {

class QtDispatcher;
class AutoSaveSchedule;
class ErrorNotice;
class WindowFrame;
class AdPane;
class ListsPane;
class RunPanel;
class ExportAutoSaveController;
class SettingsStore;
struct RunSession;
struct HarvestSession;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(MainWindowSettings settings = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  static QString windowCaption();

  lq::LqSkinData& skinData();
  RunPanel& runPanel() { return *runPanel_; }
  ListsPane& lists() { return *lists_; }
  ExportAutoSaveController& exportAutoSave() { return *exportAutoSave_; }
  // How the window asks before data is lost and tells what it could not do (tests answer
  // themselves).
  using Messages = WindowMessages::Handlers;
  void setMessages(Messages messages);

 public slots:
  // Resumable sessions: while a run goes its session file is rewritten at every auto-save
  // tick (or every few seconds while auto-save is off); an interrupted one is offered at
  // the next start.
  void keepSession();
  // The file the running run's session is kept in; empty when none is kept.
  QString sessionFile() const;

 protected:
  // Asks first while a run goes or when the result list was never saved or exported.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildSettings();
  void loadSettings();
  void saveSettings();
  void buildSessions();
  void offerInterruptedSession();
  // Where a new run's session goes: beside the auto-save file while auto-save is on.
  QString sessionBasePath() const;
  QStringList sessionCandidates() const;
  void reportUnusableSession(const QString& path, const std::string& error);
  void resumeSession(const QString& path, const HarvestSession& session);
  void startSession(const QString& path, std::vector<std::string> seeds, std::string expansion);
  // The run ended (finished or stopped): its session is done and its file goes.
  void finishSession();
  // The window closes while the run goes: the session is written once more to be resumed.
  void interruptSession(bool tellFailure);
  HarvestSession sessionNow(const RunSession& session);
  void syncSessionTimer();
  void showStartValues();

  MainWindowSettings settings_;
  // The font, frame and skin; the destructor deletes the controls bound to the skin first.
  std::unique_ptr<WindowFrame> frame_;
  std::unique_ptr<QtDispatcher> dispatcher_;
  std::unique_ptr<SettingsStore> settingsStore_;
  std::unique_ptr<WindowMessages> messages_;

  QWidget* client_ = nullptr;

  std::unique_ptr<RunPanel> runPanel_;
  AdPane* adPane_ = nullptr;

  std::unique_ptr<ListsPane> lists_;

  std::unique_ptr<ExportAutoSaveController> exportAutoSave_;

  // The session of the run that goes, and the timer that keeps it while auto-save is off.
  std::unique_ptr<RunSession> session_;
  QTimer* sessionTimer_ = nullptr;
  std::unique_ptr<ErrorNotice> sessionNotice_;
};

}  // namespace longtail
