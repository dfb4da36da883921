// The main window's remembered settings: the window's place, the seeds, the run's options,
// auto-save and the last export's folder and type. They are read once the window is built
// and written when it goes.
#include "app/gui/export_autosave_controller.h"
#include "app/gui/main_window.h"
#include "app/gui/run_panel.h"
#include "app/gui/settings_store.h"
#include "app/gui/window_frame.h"

namespace longtail {

void MainWindow::buildSettings() {
  if (settings_.settingsFile.isEmpty()) return;
  settingsStore_ = std::make_unique<SettingsStore>(settings_.settingsFile);
  SettingsStore& s = *settingsStore_;
  runPanel_->bindSettings(s);
  exportAutoSave_->bindSettings(s);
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

}  // namespace longtail
