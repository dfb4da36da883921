#include "skin/dialogs/dialog_frame.h"

#include <QDialog>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "skin/frame/lacquer_form.h"
#include "skin/frame/menu_frame.h"
#include "skin/frame/menu_frame_link.h"

namespace lq {

void DialogClient::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  emit resized();
}

DialogFrame::DialogFrame(QDialog& dialog, LqSkinData* frameSkin, LqSkinData* menuSkin,
                         QSize minimum)
    : QObject(&dialog), dialog_(dialog) {
  frame_ = new LqLacquerForm(&dialog);
  frame_->SetBorderIcons(0);
  // A dialog of a window opens centred on that window (see CentreOnParent); one without
  // a window, centred on the screen.
  frame_->Options().PositionInMonitor = dialog.parentWidget()
                                            ? LqPositionInMonitor::lqpDefault
                                            : LqPositionInMonitor::lqpScreenCenter;
  frame_->Options().MinWidth = std::max(0, minimum.width());
  frame_->Options().MinHeight = std::max(0, minimum.height());
  frame_->SetSkinData(frameSkin);
  FrameMenus* menus = AttachFrameMenus(*frame_);
  menus->SetMenusSkinDataSource([menuSkin, frameSkin] { return menuSkin ? menuSkin : frameSkin; });
  client_ = new DialogClient(&dialog);
  dialog.installEventFilter(this);
  FollowClientArea();
}

bool DialogFrame::eventFilter(QObject* watched, QEvent* e) {
  if (watched == &dialog_ &&
      (e->type() == QEvent::Resize || e->type() == QEvent::ContentsRectChange))
    FollowClientArea();
  if (watched == &dialog_ && e->type() == QEvent::Show && !placed_) {
    placed_ = true;
    CentreOnParent();
  }
  return QObject::eventFilter(watched, e);
}

void DialogFrame::CentreOnParent() {
  const QWidget* parent = dialog_.parentWidget();
  if (!parent) return;
  const QWidget* window = parent->window();
  QRect placed(QPoint(), dialog_.size());
  placed.moveCenter(window->frameGeometry().center());
  if (const QScreen* screen = window->screen()) {
    const QRect area = screen->availableGeometry();
    placed.moveLeft(
        std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
    placed.moveTop(
        std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
  }
  dialog_.move(placed.topLeft());
}

void DialogFrame::SetClientSize(QSize size) {
  frame_->Options().ClientWidth = size.width();
  frame_->Options().ClientHeight = size.height();
  frame_->SetClientSize(size.width(), size.height());
  FollowClientArea();
}

QSize DialogFrame::ClientSize() const {
  return frame_->ClientRect().size();
}

void DialogFrame::FollowClientArea() {
  client_->setGeometry(frame_->ClientRect());
}

}  // namespace lq
