#pragma once
// The main window: the run panel (seeds, the run's options, Query and Stop, the harvest
// run), the advertisement pane (the run board while it shows no page), the lists pane (command bar,
// the result and export lists and their commands), the export and auto-save controller and the
// session controller, in the skinned frame. The window makes its parts, wires their signals,
// remembers their settings and its place between starts, and asks before it closes on a run, on
// results never saved or on an export list never exported.
//
// Every control carries an objectName ("queryButton", "resultList", ...) so that tests and
// tools find it with findChild; the parts themselves are reached through the accessors.

#include <QWidget>
#include <memory>

#include "app/gui/window_messages.h"
#include "app/gui/window_settings.h"

class QCloseEvent;

namespace lq {
class LqSkinData;
}

namespace longtail {

class AdPane;
class ExportAutoSaveController;
class ListsPane;
class QtDispatcher;
class RunPanel;
class SessionController;
class SettingsStore;
class WindowFrame;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(MainWindowSettings settings = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  static QString windowCaption();
  lq::LqSkinData& skinData();
  // How the window asks before data is lost and tells what it could not do (tests answer
  // themselves).
  using Messages = WindowMessages::Handlers;
  void setMessages(Messages messages);
  WindowMessages& messages() { return *messages_; }

  RunPanel& runPanel() { return *runPanel_; }
  ListsPane& lists() { return *lists_; }
  ExportAutoSaveController& exportAutoSave() { return *exportAutoSave_; }
  SessionController& sessions() { return *sessions_; }

 protected:
  // Asks first while a run goes, when the result list was never saved or exported, or when
  // the export list was changed since its last export. Closing stops a run; its session
  // and the auto-save file are written once more, from the same list.
  void closeEvent(QCloseEvent* event) override;

 private:
  void wireParts();
  void setFocusOrder();
  void loadSettings(const QString& file);
  void saveSettings();

  // The font, frame and skin; the destructor deletes the controls bound to the skin first.
  std::unique_ptr<WindowFrame> frame_;
  std::unique_ptr<QtDispatcher> dispatcher_;
  std::unique_ptr<WindowMessages> messages_;
  std::unique_ptr<SettingsStore> settingsStore_;  // null: nothing is remembered
  // The parts, top to bottom; each drives controls that are the window's descendants.
  std::unique_ptr<RunPanel> runPanel_;
  AdPane* adPane_ = nullptr;
  std::unique_ptr<ListsPane> lists_;
  std::unique_ptr<ExportAutoSaveController> exportAutoSave_;
  std::unique_ptr<SessionController> sessions_;
};

}  // namespace longtail
