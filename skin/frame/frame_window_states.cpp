#include "skin/frame/frame_window_states.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace lq {

namespace {

Rect ToRect(const QRect& r) {
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

// Every living frame's states in creation order (the oldest form is the default main form).
std::vector<FrameWindowStates*>& AllStates() {
  static std::vector<FrameWindowStates*> all;
  return all;
}

QPointer<QWidget>& ExplicitMainForm() {
  static QPointer<QWidget> form;
  return form;
}

}  // namespace

FrameWindowStates::FrameWindowStates(FrameContext& context, QObject* parent)
    : QObject(parent), context_(context), screens_(std::make_shared<QtScreenInfo>()) {
  AllStates().push_back(this);
}

FrameWindowStates::~FrameWindowStates() {
  auto& all = AllStates();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void FrameWindowStates::SetApplicationMainForm(QWidget* form) {
  ExplicitMainForm() = form;
}

bool FrameWindowStates::IsMainForm() const {
  if (QWidget* main = ExplicitMainForm()) return main == context_.form;
  const auto& all = AllStates();
  return !all.empty() && all.front() == this;
}

Rect FrameWindowStates::Bounds() const {
  return ToRect(context_.form->geometry());
}

void FrameWindowStates::SetBounds(const Rect& r) {
  ApplySizeLimits();
  context_.form->setGeometry(r.left, r.top, r.width(), r.height());
}

void FrameWindowStates::SetScreenInfo(std::shared_ptr<ScreenInfo> screens) {
  screens_ = screens ? std::move(screens) : std::make_shared<QtScreenInfo>();
}

Rect FrameWindowStates::MonitorArea(bool workArea) const {
  return screens_->MonitorRect(Bounds(), workArea);
}

void FrameWindowStates::SetApplicationMinimizer(std::function<void()> minimize) {
  minimizeApplication_ = std::move(minimize);
}

SizeLimitInput FrameWindowStates::LimitInput() const {
  SizeLimitInput in;
  in.skinReady = context_.skinReady;
  if (context_.skinReady) {
    in.pictureWidth = context_.skin->info.pictureWidth;
    in.pictureHeight = context_.skin->info.pictureHeight;
    in.clientrect = context_.skin->info.clientrect;
    in.formminwidth = context_.skin->info.formminwidth;
  }
  in.minWidth = context_.options.MinWidth;
  in.minHeight = context_.options.MinHeight;
  in.maxWidth = context_.options.MaxWidth;
  in.maxHeight = context_.options.MaxHeight;
  in.minimized = state_ == FrameState::Minimized;
  in.rolledUp = rolledUp_;
  in.monitorArea = MonitorArea(!context_.options.MaximizeOnFullScreen);
  return in;
}

int FrameWindowStates::MinWidth() const {
  return MinFrameWidth(LimitInput());
}
int FrameWindowStates::MinHeight() const {
  return MinFrameHeight(LimitInput());
}
int FrameWindowStates::MaxWidth() const {
  return MaxFrameWidth(LimitInput());
}
int FrameWindowStates::MaxHeight() const {
  return MaxFrameHeight(LimitInput());
}

void FrameWindowStates::SetState(FrameState state) {
  if (!context_.skinnable) {
    switch (state) {
      case FrameState::Normal:
        context_.form->showNormal();
        break;
      case FrameState::Minimized:
        context_.form->showMinimized();
        break;
      case FrameState::Maximized:
        context_.form->showMaximized();
        break;
    }
    return;
  }
  if (state == state_) return;
  const FrameState old = state_;
  if (!(state == FrameState::Minimized && IsMainForm())) state_ = state;
  switch (state) {
    case FrameState::Normal:
      if (old == FrameState::Maximized && rolledUp_ && !wasRolledUpAtMaximize_) SetRolledUp(false);
      wasRolledUpAtMaximize_ = false;
      Restore();
      break;
    case FrameState::Minimized:
      Minimize();
      break;
    case FrameState::Maximized:
      wasRolledUpAtMaximize_ = rolledUp_;
      Maximize();
      break;
  }
  emit stateChanged();
  context_.form->update();
}

void FrameWindowStates::Minimize() {
  if (IsMainForm()) {
    if (minimizeApplication_)
      minimizeApplication_();
    else
      context_.form->showMinimized();
  } else {
    if (normalBounds_.isEmpty()) normalBounds_ = Bounds();
    const int minW = MinWidth();
    const int minH = MinHeight();
    const Rect wa = MonitorArea(true);
    const Point p = ParkingPosition(wa, minW, minH, [this](Point slot) {
      for (FrameWindowStates* other : AllStates()) {
        if (other == this || other->IsMainForm() || !other->context_.form) continue;
        if (!other->context_.form->isVisible() || !other->context_.skinnable) continue;
        if (other->state_ != FrameState::Minimized) continue;
        const QPoint tl = other->context_.form->pos();
        if (tl.x() == slot.x && tl.y() == slot.y) return true;
      }
      return false;
    });
    SetBounds({p.x, p.y, p.x + minW, p.y + minH});
  }
  emit minimized();
}

void FrameWindowStates::Maximize() {
  if (normalBounds_.isEmpty()) normalBounds_ = Bounds();
  const Rect monitor = MonitorArea(false);
  const Rect work = MonitorArea(true);
  SetBounds(
      MaximizeTarget(monitor, work, screens_->ScreenRect(), context_.options.MaximizeOnFullScreen));
  emit maximized();
}

void FrameWindowStates::Restore() {
  rolledUpWhenMaximized_ = false;
  const QSize before = context_.form->size();
  Rect target = normalBounds_;
  if (target.isEmpty()) target = Bounds();
  if (firstPlacementPending_) {
    firstPlacementPending_ = false;
    if (context_.options.PositionInMonitor != LqPositionInMonitor::lqpDefault) {
      const bool whole = context_.options.PositionInMonitor == LqPositionInMonitor::lqpScreenCenter;
      const Point p =
          CentreInArea(screens_->MonitorRect(target, !whole), target.width(), target.height());
      target = RectFromSize(p.x, p.y, target.width(), target.height());
    }
  }
  QWindow* window = context_.form->windowHandle();
  if (window && (window->windowStates() & Qt::WindowMaximized)) {
    // Maximized by the window manager: it must let go before the frame sizes the window.
    // The widget may not have heard of the state yet, so the window is told as well.
    platformMaximized_ = false;
    context_.form->setWindowState(context_.form->windowState() & ~Qt::WindowMaximized);
    window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
  }
  SetBounds(target);
  emit hoverPollingNeeded();
  if (before == context_.form->size()) emit relayoutNeeded();
  context_.form->update();
  normalBounds_ = {};
  emit restored();
}

void FrameWindowStates::WatchPlatformState() {
  QWindow* window = context_.form->windowHandle();
  if (!window || platformStateWatch_) return;
  platformStateWatch_ = connect(window, &QWindow::windowStateChanged, this,
                                [this](Qt::WindowState state) { FollowPlatformState(state); });
}

void FrameWindowStates::RecordNormalBounds() {
  if (!context_.skinnable || state_ != FrameState::Normal || rolledUp_) return;
  if (context_.form->windowState() &
      (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
    return;
  const Rect now = Bounds();
  if (now == lastNormalBounds_) return;
  previousNormalBounds_ = lastNormalBounds_;
  lastNormalBounds_ = now;
}

void FrameWindowStates::FollowPlatformState(Qt::WindowStates state) {
  const bool nowMaximized = state & Qt::WindowMaximized;
  if (nowMaximized == platformMaximized_) return;
  platformMaximized_ = nowMaximized;
  if (!context_.skinnable) return;
  if (nowMaximized && state_ == FrameState::Normal) {
    // The frame shows the restore button and a later restore returns to the size the
    // window had before.
    const bool sizeSeenFirst = Bounds() == lastNormalBounds_ && !previousNormalBounds_.isEmpty();
    normalBounds_ = sizeSeenFirst ? previousNormalBounds_ : lastNormalBounds_;
    state_ = FrameState::Maximized;
    emit stateChanged();
    context_.form->update();
    emit maximized();
  } else if (!nowMaximized && state_ == FrameState::Maximized) {
    // Restored by the window manager, which puts the old size back itself.
    state_ = FrameState::Normal;
    normalBounds_ = {};
    emit stateChanged();
    context_.form->update();
    emit restored();
  }
}

void FrameWindowStates::SetRolledUp(bool on) {
  if (!(context_.borderIcons & biRollUp)) return;
  if (state_ == FrameState::Minimized) return;
  const bool maximized = state_ == FrameState::Maximized;
  if (rolledUp_ && maximized && !rolledUpWhenMaximized_) return;
  if (on == rolledUp_) return;
  if (maximized) rolledUpWhenMaximized_ = on;
  Rect b = Bounds();
  if (on) {
    rolledUpHeight_ = b.height();
    rolledUp_ = true;
    b.bottom = b.top + MinHeight();
    SetBounds(b);
  } else {
    rolledUp_ = false;
    if (context_.options.ClientHeight > 0)
      b.bottom =
          b.top + context_.options.ClientHeight + context_.Insets().top + context_.Insets().bottom;
    else
      b.bottom = b.top + rolledUpHeight_;
    SetBounds(b);
  }
  emit rollUpStateChanged();
}

void FrameWindowStates::PlaceOnFirstShow() {
  if (!firstPlacementPending_) return;
  if (context_.options.PositionInMonitor == LqPositionInMonitor::lqpDefault) {
    firstPlacementPending_ = false;
    return;
  }
  if (state_ != FrameState::Normal) return;  // centred at the first restore
  firstPlacementPending_ = false;
  const bool whole = context_.options.PositionInMonitor == LqPositionInMonitor::lqpScreenCenter;
  const Rect b = Bounds();
  const Point p = CentreInArea(MonitorArea(!whole), b.width(), b.height());
  context_.form->move(p.x, p.y);
}

void FrameWindowStates::StartFadeIn() {
  if (!context_.options.AlphaBlend && !context_.options.AlphaBlendAnimation) return;
  const int target = (context_.options.AlphaBlendAnimation && !context_.options.AlphaBlend)
                         ? 255
                         : context_.options.AlphaBlendValue;
  if (!context_.options.AlphaBlendAnimation) {
    context_.form->setWindowOpacity(target / 255.0);
    return;
  }
  // Raise the alpha in steps of 10 on the GUI thread, one step every 5 ms.
  context_.form->setWindowOpacity(0.0);
  QTimer::singleShot(1, this, [this, target] {
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    for (int alpha = 0; alpha < target;) {
      if (clock.elapsed() > 5) {
        alpha = std::min(target, alpha + 10);
        if (context_.form) context_.form->setWindowOpacity(alpha / 255.0);
        clock.restart();
      }
    }
  });
}

void FrameWindowStates::OnShowing() {
  PlaceOnFirstShow();
  StartFadeIn();
  emit relayoutNeeded();
}

void FrameWindowStates::ApplySizeLimits() {
  QWidget* form = context_.form;
  if (!form) return;
  const FrameOptions& o = context_.options;
  if (!context_.skinnable) {
    form->setMinimumSize(std::max(0, o.MinWidth), std::max(0, o.MinHeight));
    return;
  }
  form->setMinimumSize(MinWidth(), MinHeight());
  form->setMaximumSize(o.MaxWidth > 0 ? o.MaxWidth : QWIDGETSIZE_MAX,
                       o.MaxHeight > 0 ? o.MaxHeight : QWIDGETSIZE_MAX);
}

void FrameWindowStates::EnforceMinimumSize() {
  ApplySizeLimits();
  const int minW = MinWidth();
  const int minH = MinHeight();
  Rect b = Bounds();
  const bool narrow = b.width() < minW;
  const bool low = b.height() < minH;
  if (narrow) b.right = b.left + minW;
  if (low) b.bottom = b.top + minH;
  if (narrow || low)
    SetBounds(b);  // one bounds change for both directions
  else
    emit relayoutNeeded();
}

void FrameWindowStates::StartMagneticMove(QPoint cursor) {
  magnetic_.cursor = {cursor.x(), cursor.y()};
}

Rect FrameWindowStates::SnapToEdges(const Rect& proposed, QPoint cursor) {
  if (!context_.options.Magnetic || state_ == FrameState::Maximized) return proposed;
  return lq::SnapToEdges(proposed, MonitorArea(true), context_.options.MagneticSize,
                         {cursor.x(), cursor.y()}, magnetic_);
}

}  // namespace lq
