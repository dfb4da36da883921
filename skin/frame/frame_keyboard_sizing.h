#pragma once
// FrameKeyboardSizing: the system menu's Move and Size. While one runs, the arrow keys
// move the window, or size it at its right and bottom edges, by 8 pixels (1 with Ctrl),
// and so does the mouse; Enter or a click keeps the result, Esc puts the window back.
// Where the platform places windows itself (Wayland), its own interactive move or resize
// runs instead.

#include <QPoint>
#include <QRect>

#include "skin/frame/frame_context.h"
#include "skin/frame/frame_window_states.h"

class QEvent;

namespace lq {

class FrameKeyboardSizing {
 public:
  enum class Mode { None, Move, Size };

  FrameKeyboardSizing(FrameContext& context, FrameWindowStates& states);
  FrameKeyboardSizing(const FrameKeyboardSizing&) = delete;
  FrameKeyboardSizing& operator=(const FrameKeyboardSizing&) = delete;

  void Start(Mode mode);
  Mode Running() const { return mode_; }
  // Takes the keys, mouse and activation events of the form while a move or size runs;
  // true when the event was taken.
  bool OnEvent(QEvent* event);

 private:
  void Finish(bool keep);
  // The window at `start` moved or sized by delta, within the size limits.
  QRect Changed(const QRect& start, QPoint delta) const;

  FrameContext& context_;
  FrameWindowStates& states_;
  Mode mode_ = Mode::None;
  QRect start_;  // the bounds before, for Esc
  bool anchored_ = false;
  QPoint anchor_;       // where the mouse was first seen
  QRect anchorBounds_;  // the bounds then
};

}  // namespace lq
