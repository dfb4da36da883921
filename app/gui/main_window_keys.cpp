// The main window's run keys: window-wide shortcuts for Query and Stop, shown in the
// buttons' hints.
#include <QKeySequence>

#include "app/gui/main_window.h"
#include "app/gui/shortcuts.h"
#include "skin/controls/skin_button.h"

namespace longtail {

void MainWindow::buildKeys() {
  const QKeySequence queryKeys(Qt::Key_F5), stopKeys(Qt::Key_Escape);
  AddShortcut("queryShortcut", queryKeys, this, Qt::WindowShortcut, this, [this] { startQuery(); });
  AddShortcut("stopShortcut", stopKeys, this, Qt::WindowShortcut, this,
              [this] { stopRunningQuery(); });
  queryButton_->setToolTip(HintWithKeys(tr("查询"), queryKeys));
  stopButton_->setToolTip(HintWithKeys(tr("停止查询"), stopKeys));
}

void MainWindow::stopRunningQuery() {
  if (run_->Running()) stopQuery();
}

}  // namespace longtail
