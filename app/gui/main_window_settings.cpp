// The main window's remembered settings: the window's place, the seeds, the run's options,
// auto-save and the last export's folder and type. They are read once the window is built
// and written when it goes.
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include "app/gui/control_bindings.h"
#include "app/gui/error_display.h"
#include "app/gui/export_autosave.h"
#include "app/gui/main_window.h"
#include "app/gui/preferences.h"
#include "app/gui/run_panel.h"
#include "app/gui/source_picker.h"
#include "app/gui/window_frame.h"
#include "skin/controls/check_radio_box.h"
#include "skin/controls/edit.h"
#include "skin/controls/memo.h"
#include "skin/controls/spin_edit.h"

namespace longtail {

namespace {

QString WithTrailingSeparator(QString dir) {
  dir = QDir::toNativeSeparators(dir);
  if (!dir.endsWith(QDir::separator())) dir += QDir::separator();
  return dir;
}

}  // namespace

QString MainWindow::defaultAutoSaveFolder() const {
  if (!settings_.autoSaveDir.isEmpty()) return WithTrailingSeparator(settings_.autoSaveDir);
  // A documents folder that was never made would fail the first auto-save: home then.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return WithTrailingSeparator(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

void MainWindow::buildSettings() {
  if (settings_.settingsFile.isEmpty()) return;
  settingsStore_ = std::make_unique<SettingsStore>(settings_.settingsFile);
  SettingsStore& s = *settingsStore_;
  runPanel_->bindSettings(s);
  BindEdit(s, prefs::kAutoSaveFolder, row().folderEdit);
  BindEdit(s, prefs::kAutoSaveFileName, row().fileEdit);
  BindSpinEdit(s, prefs::kAutoSavePeriodSeconds, row().periodEdit);
  // Read last: switching on needs the folder, which must still be there.
  s.Bind<bool>(
      prefs::kAutoSaveEnabled, [this] { return row().box->Checked(); },
      [this](const bool& on) {
        if (on) switchAutoSaveOnIfFolderExists();
      });
  s.Bind<QString>(
      prefs::kExportFolder,
      [this] {
        const QString file = saveDialog_->FileName();
        return file.isEmpty() ? saveDialog_->InitialDir : QFileInfo(file).absolutePath();
      },
      [this](const QString& dir) { saveDialog_->InitialDir = dir; });
  s.Bind<int>(
      prefs::kExportType, [this] { return saveDialog_->FilterIndex; },
      [this](const int& type) {
        if (type >= 1 && type <= static_cast<int>(ResultFormats().size()))
          saveDialog_->FilterIndex = type;
      });
}

void MainWindow::loadSettings() {
  if (!settingsStore_) return;
  settingsStore_->Load();
  frame_->RestorePlace(*settingsStore_);
}

void MainWindow::saveSettings() {
  if (!settingsStore_) return;
  frame_->RememberPlace(*settingsStore_);
  settingsStore_->Save();
}

// A remembered folder that is gone is reported once, after the window is up, and
// auto-save stays off until the user switches it on again (choosing a folder first).
void MainWindow::switchAutoSaveOnIfFolderExists() {
  const QString folder = row().folderEdit->text();
  if (QFileInfo(folder).isDir()) {
    row().box->SetChecked(true);
    return;
  }
  QTimer::singleShot(0, this, [this, folder] {
    ShowApplicationError(
        tr("自动保存的文件夹已不存在：%1\n自动保存已关闭，请重新选择文件夹").arg(folder), this);
  });
}

}  // namespace longtail
