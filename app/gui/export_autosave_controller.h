#pragma once
// Export and auto-save: the save dialog writes the export list in the chosen format; the
// auto-save schedule writes the result list every N seconds into the folder and file of the
// top panel's auto-save row. An auto-save takes a snapshot of the list on the GUI thread and
// writes it on a worker; its errors show in a skinned notice that does not block, so the
// ticks go on while it stands. It also knows whether the result list was saved since it last
// changed in size, and whether the export list was exported since it last changed.
//
// The dialogs ("saveDialog", "folderDialog") and the timer ("autoSaveTimer") are the
// window's children, found by name.

#include <QObject>
#include <QString>
#include <memory>

#include "app/gui/auto_save_row.h"
#include "harvest/store/phrase_list.h"

class QWidget;

namespace lq {
class LqSkinData;
class LqSkinSaveDialog;
class LqSkinSelectDirectoryDialog;
}  // namespace lq

namespace longtail {

class AutoSaveSchedule;
class Dispatcher;
class PeriodicTimer;
class SettingsStore;
class WindowMessages;
struct MainWindowSettings;

class ExportAutoSaveController : public QObject {
  Q_OBJECT

 public:
  ExportAutoSaveController(QWidget* window, lq::LqSkinData* skin, const AutoSaveRow& row,
                           PhraseList& results, const PhraseList& exports, Dispatcher& dispatcher,
                           WindowMessages& messages, const MainWindowSettings& settings);
  ~ExportAutoSaveController() override;

  // Remembers the auto-save row and the last export's folder and type between starts.
  void bindSettings(SettingsStore& store);

  const AutoSaveSchedule& autoSave() const { return *schedule_; }
  // The result list holds phrases that no auto-save or export has written.
  bool resultsUnsaved() const;
  // The export list holds phrases and was changed since it was last exported.
  bool exportsUnsaved() const;
  // The window closes: while auto-save runs, the result list is written now, as it stands
  // (after a save in progress), and the ticks stop. A failure is told when `tellFailure`.
  void saveForClose(bool tellFailure);
  // The auto-save box is ticked, with the folder and file name of its row.
  bool autoSaveChecked() const;
  QString autoSaveFolder() const;
  QString autoSaveFileName() const;

 public slots:
  void exportToTextFile();
  void chooseAutoSaveFolder();
  void applyAutoSaveSwitch();
  void applyAutoSavePeriod();
  void autoSaveResults();  // one tick of the schedule

 signals:
  // Auto-save was switched on or off or its period changed.
  void autoSaveChanged();
  // A tick of the schedule has passed (it comes whether or not a save was due).
  void autoSaveTicked();
  // A short note for the status line: where an export went.
  void notice(const QString& text);

 private:
  void buildDialogs(QWidget* window, lq::LqSkinData* skin);
  void buildSchedule(QWidget* window, Dispatcher& dispatcher);
  void switchAutoSaveOnIfFolderExists();
  void takeTypedFolder();

  AutoSaveRow row_;
  PhraseList& results_;
  const PhraseList& exports_;
  WindowMessages& messages_;
  lq::LqSkinSaveDialog* saveDialog_ = nullptr;
  lq::LqSkinSelectDirectoryDialog* folderDialog_ = nullptr;
  QString folderInForce_;  // the auto-save folder: the box's text unless typing is under way
  // Ticks run autoSaveResults; its QTimer ("autoSaveTimer") is the window's child.
  std::unique_ptr<PeriodicTimer> timer_;
  std::unique_ptr<AutoSaveSchedule> schedule_;
  int resultsWrittenCount_ = 0;  // the result list's size at its last auto-save or export
  int autoSaveTakenCount_ = 0;   // its size when the running auto-save took its snapshot
  // The export list as its last export left it: its size and edit count.
  int exportsWrittenCount_ = 0;
  std::uint64_t exportsWrittenEdits_ = 0;
};

}  // namespace longtail
