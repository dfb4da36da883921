#include "skin/frame/frame_mouse.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace lq {

namespace {

Qt::Edges EdgesFor(HitCode code) {
  switch (code) {
    case HitCode::Left:
      return Qt::LeftEdge;
    case HitCode::Right:
      return Qt::RightEdge;
    case HitCode::Top:
      return Qt::TopEdge;
    case HitCode::Bottom:
      return Qt::BottomEdge;
    case HitCode::TopLeft:
      return Qt::TopEdge | Qt::LeftEdge;
    case HitCode::TopRight:
      return Qt::TopEdge | Qt::RightEdge;
    case HitCode::BottomLeft:
      return Qt::BottomEdge | Qt::LeftEdge;
    case HitCode::BottomRight:
      return Qt::BottomEdge | Qt::RightEdge;
    default:
      return {};
  }
}

Qt::CursorShape CursorFor(HitCode code) {
  switch (code) {
    case HitCode::Left:
    case HitCode::Right:
      return Qt::SizeHorCursor;
    case HitCode::Top:
    case HitCode::Bottom:
      return Qt::SizeVerCursor;
    case HitCode::TopLeft:
    case HitCode::BottomRight:
      return Qt::SizeFDiagCursor;
    case HitCode::TopRight:
    case HitCode::BottomLeft:
      return Qt::SizeBDiagCursor;
    default:
      return Qt::ArrowCursor;
  }
}

MouseButton ToButton(Qt::MouseButton b) {
  if (b == Qt::RightButton) return MouseButton::Right;
  if (b == Qt::MiddleButton) return MouseButton::Middle;
  return MouseButton::Left;
}

}  // namespace

FrameMouse::FrameMouse(FrameContext& context, FrameObjectList& objects, FramePainter& painter,
                       FrameWindowStates& states, FrameHost& host)
    : context_(context), objects_(objects), painter_(painter), states_(states), host_(host) {
  pollTimer_.setInterval(50);
  pollTimer_.callOnTimeout([this] { PollHot(); });
  hadCursor_ = context_.form->testAttribute(Qt::WA_SetCursor);
  formCursor_ = context_.form->cursor();
}

void FrameMouse::OnCursorChanged() {
  if (settingCursor_) return;
  formCursor_ = context_.form->cursor();
  hadCursor_ = context_.form->testAttribute(Qt::WA_SetCursor);
}

HitCode FrameMouse::HitTest(int x, int y) const {
  HitTestState st;
  st.rolledUp = states_.RolledUp();
  st.minimized = states_.State() == FrameState::Minimized;
  st.maximized = states_.State() == FrameState::Maximized;
  st.resizable = context_.options.AlwaysResize || context_.options.Sizeable;
  st.objectHot = objects_.HotIndex() != -1;
  st.inSizeMove = inSizeMove_;
  if (!context_.skinReady)
    return DefaultHitTest(context_.width, context_.height, painter_.DefaultCaption(), st, x, y);
  CaptionRects captions;
  for (const auto& o : objects_.All())
    if (o->Kind() == FrameObjectKind::Caption) captions.push_back(o->ObjectRect);
  if (context_.skin->info.hasMask) {
    const MaskTest mask = [this](int px, int py) { return painter_.MaskPixelInside(px, py); };
    return SkinnedHitTest(painter_.Metrics(), st, captions, context_.skin->info.borderwidth, &mask,
                          x, y);
  }
  return SkinnedHitTest(painter_.Metrics(), st, captions, context_.skin->info.borderwidth, nullptr,
                        x, y);
}

void FrameMouse::UpdateCursor(HitCode code) {
  settingCursor_ = true;
  if (IsSizingCode(code)) {
    context_.form->setCursor(CursorFor(code));
  } else if (code == HitCode::Client || context_.options.UseFormCursorInNCArea) {
    if (hadCursor_)
      context_.form->setCursor(formCursor_);
    else
      context_.form->unsetCursor();
  } else {
    context_.form->setCursor(Qt::ArrowCursor);
  }
  settingCursor_ = false;
}

// --- objects under the mouse ------------------------------------------------------------------

void FrameMouse::PollHot() {
  if (!context_.form || !host_.Status().active) return;
  if (inSizeMove_) {
    pollTimer_.stop();
    return;
  }
  const QPoint p = context_.form->mapFromGlobal(QCursor::pos());
  if (!context_.ClientRect().contains(p))
    objects_.TestHot(p.x(), p.y(), true);
  else if (objects_.HotIndex() != -1)
    objects_.TestHot(-1, -1, true);
}

void FrameMouse::ClearMouseState() {
  // A system move or resize may swallow the release: forget presses and captures.
  pressCode_ = HitCode::Nowhere;
  moveStarted_ = false;
  if (manualMove_ || manualResizeCode_ != HitCode::Nowhere) {
    manualMove_ = false;
    manualResizeCode_ = HitCode::Nowhere;
    inSizeMove_ = false;
  }
  objects_.ReleaseCapture();
}

// --- mouse events -------------------------------------------------------------------------------

bool FrameMouse::OnMouseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  const QPoint global = e->globalPosition().toPoint();
  const int x = pos.x();
  const int y = pos.y();

  if (manualMove_) {
    if (e->type() == QEvent::MouseMove && (e->buttons() & Qt::LeftButton)) {
      const QPoint topLeft = global - manualMoveOffset_;
      Rect proposed =
          RectFromSize(topLeft.x(), topLeft.y(), context_.form->width(), context_.form->height());
      proposed = states_.SnapToEdges(proposed, global);
      context_.form->move(proposed.left, proposed.top);
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease || e->buttons() == Qt::NoButton) {
      manualMove_ = false;
      inSizeMove_ = false;
      pressCode_ = HitCode::Nowhere;
      objects_.ForgetHot();
      context_.form->update();
      return true;
    }
  }

  if (manualResizeCode_ != HitCode::Nowhere) {
    if (e->type() == QEvent::MouseMove && (e->buttons() & Qt::LeftButton)) {
      context_.form->setGeometry(
          ResizedBounds(manualResizeCode_, manualResizeStart_, global - pressGlobal_));
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease || e->buttons() == Qt::NoButton) {
      manualResizeCode_ = HitCode::Nowhere;
      inSizeMove_ = false;
      context_.form->update();
      return true;
    }
  }

  const HitCode code = HitTest(x, y);
  const bool nonClient = code != HitCode::Client;
  switch (e->type()) {
    case QEvent::MouseMove: {
      if (e->buttons() == Qt::NoButton &&
          (pressCode_ != HitCode::Nowhere || objects_.CapturedIndex() != -1))
        ClearMouseState();
      if (pressCode_ == HitCode::Caption && (e->buttons() & Qt::LeftButton) && !moveStarted_) {
        moveStarted_ = true;
        // A maximized window stays where it is.
        if (states_.State() != FrameState::Maximized) StartManualMove(global);
        return true;
      }
      if (objects_.CapturedIndex() != -1) {
        objects_.TestHot(x, y, true);
        objects_.MoveCaptured(x, y);
        return true;
      }
      if (nonClient) {
        objects_.TestHot(x, y, true);
        objects_.MoveHot(x, y);
      } else if (objects_.HotIndex() != -1) {
        objects_.TestHot(-1, -1, true);
      }
      // The hover just changed; the cursor follows the code for the new state.
      if (e->buttons() == Qt::NoButton) UpdateCursor(HitTest(x, y));
      return nonClient;
    }
    case QEvent::MouseButtonPress: {
      if (!nonClient) return false;
      const MouseButton button = ToButton(e->button());
      objects_.TestHot(x, y, true);
      objects_.Press(button, x, y);
      if (code == HitCode::Caption) {
        objects_.ForgetCapture();
        if (button == MouseButton::Left) {
          pressCode_ = HitCode::Caption;
          pressGlobal_ = global;
          moveStarted_ = false;
        } else if (button == MouseButton::Right && !context_.options.DisableSystemMenu) {
          host_.OpenSystemMenu(QRect(global, QSize(0, 0)));
        }
      } else if (IsSizingCode(code) && button == MouseButton::Left) {
        QWindow* w = context_.form->windowHandle();
        if (!w || !w->startSystemResize(EdgesFor(code))) {
          manualResizeCode_ = code;
          manualResizeStart_ = context_.form->geometry();
          pressGlobal_ = global;
          inSizeMove_ = true;
        }
      }
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const bool wasCaptured = objects_.CapturedIndex() != -1;
      pressCode_ = HitCode::Nowhere;
      moveStarted_ = false;
      objects_.Release(ToButton(e->button()), x, y);
      return nonClient || wasCaptured;
    }
    case QEvent::MouseButtonDblClick: {
      if (!nonClient) return false;
      const MouseButton button = ToButton(e->button());
      objects_.TestHot(x, y, true);
      objects_.Press(button, x, y);
      if (button == MouseButton::Left) objects_.DoubleClickHot();
      if (code == HitCode::Caption) {
        objects_.ForgetCapture();
        pressCode_ = HitCode::Nowhere;
        if (button == MouseButton::Left) CaptionDoubleClick();
      }
      return true;
    }
    default:
      return false;
  }
}

void FrameMouse::StartManualMove(QPoint global) {
  // Entering a move: hover state is reset and polling pauses until it ends.
  objects_.ResetHover();
  objects_.ForgetHot();
  states_.StartMagneticMove(global);
  QWindow* w = context_.form->windowHandle();
  // The platform moves the window where it can (and must, on Wayland); a magnetic frame
  // moves it itself so that it can snap, and so does any frame the platform cannot move.
  const bool wayland = QGuiApplication::platformName() == "wayland";
  if (w && (!context_.options.Magnetic || wayland) && w->startSystemMove()) return;
  manualMove_ = true;
  inSizeMove_ = true;
  pollTimer_.stop();
  manualMoveOffset_ = pressGlobal_ - context_.form->pos();
}

QRect FrameMouse::ResizedBounds(HitCode code, const QRect& start, QPoint delta) const {
  int l = start.left(), t = start.top(), r = start.right() + 1, b = start.bottom() + 1;
  const Qt::Edges edges = EdgesFor(code);
  const int minW = states_.MinWidth(), minH = states_.MinHeight();
  const int maxW = states_.MaxWidth(), maxH = states_.MaxHeight();
  if (edges & Qt::LeftEdge) l = std::clamp(l + delta.x(), r - maxW, r - minW);
  if (edges & Qt::RightEdge) r = std::clamp(r + delta.x(), l + minW, l + maxW);
  if (edges & Qt::TopEdge) t = std::clamp(t + delta.y(), b - maxH, b - minH);
  if (edges & Qt::BottomEdge) b = std::clamp(b + delta.y(), t + minH, t + maxH);
  return QRect(l, t, r - l, b - t);
}

void FrameMouse::OnLeave() {
  if (objects_.HotIndex() != -1 && objects_.CapturedIndex() == -1) objects_.TestHot(-1, -1, true);
  if (QGuiApplication::mouseButtons() == Qt::NoButton) ClearMouseState();
}

void FrameMouse::CaptionDoubleClick() {
  const bool resizable = context_.options.AlwaysResize || context_.options.Sizeable;
  if (resizable) {
    if (states_.State() == FrameState::Minimized) {
      states_.SetState(FrameState::Normal);
      return;
    }
    if (states_.State() == FrameState::Normal && !states_.RolledUp() &&
        (context_.borderIcons & biMaximize)) {
      states_.SetState(FrameState::Maximized);
      return;
    }
    if (states_.State() == FrameState::Maximized && !states_.RolledUpWhenMaximized()) {
      states_.SetState(FrameState::Normal);
      return;
    }
  }
  states_.SetRolledUp(!states_.RolledUp());
}

}  // namespace lq
