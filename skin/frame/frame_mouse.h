#pragma once
// FrameMouse: the mouse over a skinned frame. It answers hit tests, sets the cursor for
// the part under it, moves and sizes the window from the caption and the edges (through
// the platform, or itself where the platform cannot), sends hover, press and release to
// the frame objects, polls the hover while the form is active, and runs the caption's
// double-click.

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include "skin/frame/frame_context.h"
#include "skin/frame/frame_host.h"
#include "skin/frame/frame_object_list.h"
#include "skin/frame/frame_painter.h"
#include "skin/frame/frame_window_states.h"
#include "skin/frame/hit_test.h"

class QEvent;
class QMouseEvent;

namespace lq {

class FrameMouse {
 public:
  FrameMouse(FrameContext& context, FrameObjectList& objects, FramePainter& painter,
             FrameWindowStates& states, FrameHost& host);
  FrameMouse(const FrameMouse&) = delete;
  FrameMouse& operator=(const FrameMouse&) = delete;

  // What part of the window a point is (window coordinates).
  HitCode HitTest(int x, int y) const;
  // Handles a mouse event of the form; true when the frame took it.
  bool OnMouseEvent(QMouseEvent* e);
  void OnLeave();
  // The form's own cursor changed (set by its owner): the client area shows it.
  void OnCursorChanged();
  void CaptionDoubleClick();
  // Forgets presses, captures and the frame's own moves and resizes (a system move or
  // resize may swallow the release).
  void ClearMouseState();
  bool InSizeMove() const { return inSizeMove_; }

  // The hover poll (every 50 ms while the form is active).
  void StartPolling() { pollTimer_.start(); }
  void StopPolling() { pollTimer_.stop(); }
  bool PollTimerActive() const { return pollTimer_.isActive(); }
  void PollHot();

 private:
  void UpdateCursor(HitCode code);
  void StartManualMove(QPoint globalPos);
  // The bounds a drag of the sizing edge `code` by `delta` gives, kept within the limits.
  QRect ResizedBounds(HitCode code, const QRect& start, QPoint delta) const;

  FrameContext& context_;
  FrameObjectList& objects_;
  FramePainter& painter_;
  FrameWindowStates& states_;
  FrameHost& host_;
  QTimer pollTimer_;
  bool inSizeMove_ = false;
  HitCode pressCode_ = HitCode::Nowhere;
  QPoint pressGlobal_;
  bool moveStarted_ = false;
  bool manualMove_ = false;
  QPoint manualMoveOffset_;
  // Sizing by the frame itself where the platform cannot (no window manager).
  HitCode manualResizeCode_ = HitCode::Nowhere;
  QRect manualResizeStart_;
  QCursor formCursor_;
  bool hadCursor_ = false;
  bool settingCursor_ = false;  // the frame itself changes the form's cursor
};

}  // namespace lq
