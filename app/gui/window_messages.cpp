#include "app/gui/window_messages.h"

#include <QApplication>

#include "app/gui/error_display.h"
#include "skin/dialogs/message_dialog.h"

namespace longtail {

WindowMessages::WindowMessages(QWidget* window, lq::LqSkinData* skin) : window_(window) {
  handlers_.ask = [window, skin](const QString& question) {
    QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : window;
    return lq::AskSkinned(over, skin, ApplicationTitle(), question);
  };
  handlers_.tell = [window, skin](const QString& notice) {
    QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : window;
    lq::TellSkinned(over, skin, ApplicationTitle(), notice);
  };
}

bool WindowMessages::Confirm(const QString& question) const {
  return !handlers_.ask || handlers_.ask(question);
}

void WindowMessages::Tell(const QString& notice) const {
  if (handlers_.tell) handlers_.tell(notice);
}

void WindowMessages::ShowError(const QString& error) const {
  ShowApplicationError(error, window_);
}

}  // namespace longtail
