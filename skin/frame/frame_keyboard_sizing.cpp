#include "skin/frame/frame_keyboard_sizing.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace lq {

namespace {

constexpr int kStep = 8;
constexpr int kFineStep = 1;

}  // namespace

FrameKeyboardSizing::FrameKeyboardSizing(FrameContext& context, FrameWindowStates& states)
    : context_(context), states_(states) {}

void FrameKeyboardSizing::Start(Mode mode) {
  QWidget* form = context_.form;
  if (!form || mode == Mode::None || mode_ != Mode::None) return;
  if (states_.State() == FrameState::Maximized) return;
  if (mode == Mode::Size && (states_.State() != FrameState::Normal || states_.RolledUp())) return;
  if (QGuiApplication::platformName() == "wayland") {
    // A Wayland client cannot place its window: the compositor moves and sizes it.
    if (QWindow* w = form->windowHandle()) {
      if (mode == Mode::Move)
        w->startSystemMove();
      else
        w->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
    }
    return;
  }
  mode_ = mode;
  start_ = form->geometry();
  anchored_ = false;
  form->grabKeyboard();
  form->grabMouse();
}

QRect FrameKeyboardSizing::Changed(const QRect& start, QPoint delta) const {
  if (mode_ == Mode::Move) return start.translated(delta);
  const int w = std::clamp(start.width() + delta.x(), states_.MinWidth(), states_.MaxWidth());
  const int h = std::clamp(start.height() + delta.y(), states_.MinHeight(), states_.MaxHeight());
  return QRect(start.topLeft(), QSize(w, h));
}

bool FrameKeyboardSizing::OnEvent(QEvent* event) {
  if (mode_ == Mode::None) return false;
  QWidget* form = context_.form;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const int step = (key->modifiers() & Qt::ControlModifier) ? kFineStep : kStep;
      QPoint delta;
      switch (key->key()) {
        case Qt::Key_Left:
          delta = {-step, 0};
          break;
        case Qt::Key_Right:
          delta = {step, 0};
          break;
        case Qt::Key_Up:
          delta = {0, -step};
          break;
        case Qt::Key_Down:
          delta = {0, step};
          break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
          Finish(true);
          return true;
        case Qt::Key_Escape:
          Finish(false);
          return true;
        default:
          return true;  // other keys wait until the move or size ends
      }
      form->setGeometry(Changed(form->geometry(), delta));
      anchored_ = false;  // the mouse continues from here
      return true;
    }
    case QEvent::KeyRelease:
      return true;
    case QEvent::MouseMove: {
      const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      if (!anchored_) {
        anchored_ = true;
        anchor_ = global;
        anchorBounds_ = form->geometry();
        return true;
      }
      form->setGeometry(Changed(anchorBounds_, global - anchor_));
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      Finish(true);
      return true;
    case QEvent::MouseButtonRelease:
      return true;
    case QEvent::ActivationChange:
      if (!form->isActiveWindow()) Finish(true);
      return false;
    case QEvent::Hide:
      Finish(true);
      return false;
    default:
      return false;
  }
}

void FrameKeyboardSizing::Finish(bool keep) {
  QWidget* form = context_.form;
  mode_ = Mode::None;
  if (!form) return;
  form->releaseKeyboard();
  form->releaseMouse();
  if (!keep) form->setGeometry(start_);
}

}  // namespace lq
