// The main window's top panel and command bar: places, sizes, captions, initial values and
// the commands their events run.
#include "app/gui/main_window.h"
#include "app/gui/skinned_controls.h"
#include "app/gui/source_picker.h"
#include "app/gui/window_frame.h"
#include "skin/controls/align_layout.h"
#include "skin/controls/check_radio_box.h"
#include "skin/controls/edit.h"
#include "skin/controls/memo.h"
#include "skin/controls/scroll_bar.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_labels.h"
#include "skin/controls/skin_panel.h"
#include "skin/controls/spin_edit.h"
#include "skin/frame/menu_item.h"
#include "skin/qt/qt_timer.h"

namespace longtail {

void MainWindow::buildTimers() {
  auto timer = std::make_unique<lq::QtTimer>(Guarded(this, &MainWindow::autoSaveResults), this);
  timer->qTimer().setObjectName(QStringLiteral("autoSaveTimer"));
  timer->qTimer().setInterval(5000);
  autoSaveTimer_ = std::move(timer);
}

}  // namespace longtail
