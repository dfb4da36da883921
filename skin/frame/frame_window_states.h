#pragma once
// FrameWindowStates: the window states of a skinned form and where it stands. While
// skinned, the platform window stays normal and this part moves and sizes it for
// minimize, maximize, restore and roll-up; it follows a maximize or restore by the window
// manager, keeps the bounds to restore, places the form on its first showing, keeps it
// within its size limits, snaps magnetic moves and fades the form in.

#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>

#include "skin/data/geometry.h"
#include "skin/frame/frame_context.h"
#include "skin/frame/placement.h"
#include "skin/frame/screen_info.h"

namespace lq {

class FrameWindowStates : public QObject {
  Q_OBJECT

 public:
  explicit FrameWindowStates(FrameContext& context, QObject* parent = nullptr);
  ~FrameWindowStates() override;

  // The application's main form: the one set here, else the oldest form with a frame.
  static void SetApplicationMainForm(QWidget* form);
  bool IsMainForm() const;

  FrameState State() const { return state_; }
  void SetState(FrameState state);
  bool RolledUp() const { return rolledUp_; }
  bool RolledUpWhenMaximized() const { return rolledUpWhenMaximized_; }
  void SetRolledUp(bool on);
  // The bounds a restore returns to (empty while normal).
  Rect NormalBounds() const { return normalBounds_; }
  bool FirstPlacementPending() const { return firstPlacementPending_; }
  // Minimizing to the tray needs a tray icon component; none is assigned to the frame.
  void MinimizeToTray() {}
  void RestoreFromTray() {}

  int MinWidth() const;
  int MinHeight() const;
  int MaxWidth() const;
  int MaxHeight() const;
  // Applies the limits to the form, and grows a form smaller than the minimum.
  void EnforceMinimumSize();
  void ApplySizeLimits();
  Rect Bounds() const;
  void SetBounds(const Rect& r);

  void SetScreenInfo(std::shared_ptr<ScreenInfo> screens);
  Rect MonitorArea(bool workArea) const;
  // Replaces minimizing the application (the main form's minimize); tests observe it.
  void SetApplicationMinimizer(std::function<void()> minimize);
  // Snaps a proposed window rectangle to the work-area edges (Magnetic moves).
  Rect SnapToEdges(const Rect& proposed, QPoint cursor);
  void StartMagneticMove(QPoint cursor);
  void ClearMagneticEdges() { magnetic_.clearEdges(); }

  // The form is being shown: first placement and fade-in.
  void OnShowing();
  // Starts following the window manager's maximize and restore (its menu, keys).
  void WatchPlatformState();
  // The form moved or was sized: remembers normal bounds the window manager may change.
  void RecordNormalBounds();

 signals:
  void minimized();
  void restored();
  void maximized();
  void rollUpStateChanged();
  // The state changed: presses, captures and gestures of the mouse are over.
  void stateChanged();
  // The size stays, but what a size change runs (geometry, region, layout) must run now.
  void relayoutNeeded();
  // A restore put the form back: hover tracking resumes.
  void hoverPollingNeeded();

 private:
  void Minimize();
  void Maximize();
  void Restore();
  void PlaceOnFirstShow();
  void StartFadeIn();
  void FollowPlatformState(Qt::WindowStates state);
  SizeLimitInput LimitInput() const;

  FrameContext& context_;
  FrameState state_ = FrameState::Normal;
  bool rolledUp_ = false;
  bool rolledUpWhenMaximized_ = false;
  bool wasRolledUpAtMaximize_ = false;
  int rolledUpHeight_ = 0;
  Rect normalBounds_;
  // The last two normal bounds seen: a maximize by the window manager may report the new
  // size before the new state.
  Rect lastNormalBounds_, previousNormalBounds_;
  bool platformMaximized_ = false;
  QMetaObject::Connection platformStateWatch_;
  bool firstPlacementPending_ = true;
  MagneticState magnetic_;
  std::shared_ptr<ScreenInfo> screens_;
  std::function<void()> minimizeApplication_;
};

}  // namespace lq
