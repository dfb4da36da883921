#include "app/gui/window_messages.h"

#include <QApplication>

#include "app/gui/error_display.h"
#include "app/gui/write_failure_notices.h"
#include "skin/dialogs/message_dialog.h"

namespace longtail {

WindowMessages::WindowMessages(QWidget* window, lq::LqSkinData* skin)
    : writeFailures_(std::make_unique<WriteFailureNotices>(window, skin)) {
  auto over = [window] {
    return QApplication::activeWindow() ? QApplication::activeWindow() : window;
  };
  handlers_.ask = [over, skin](const QString& question) {
    return lq::AskSkinned(over(), skin, ApplicationTitle(), question);
  };
  handlers_.tell = [over, skin](const QString& notice) {
    lq::TellSkinned(over(), skin, ApplicationTitle(), notice);
  };
  handlers_.error = handlers_.tell;
}

WindowMessages::~WindowMessages() = default;

bool WindowMessages::Confirm(const QString& question) const {
  return !handlers_.ask || handlers_.ask(question);
}

void WindowMessages::Tell(const QString& notice) const {
  if (handlers_.tell) handlers_.tell(notice);
}

void WindowMessages::ShowError(const QString& error) const {
  const QString text = ErrorDisplayText(error);
  if (handlers_.error)
    handlers_.error(text);
  else
    Tell(text);
}

}  // namespace longtail
