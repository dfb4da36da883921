#pragma once
// FrameHost: what the objects of a skinned frame (caption, buttons, animated and user
// objects) need of the form that shows them, and nothing more. LqLacquerForm implements
// it; objects never see the form's class.

#include <QRect>
#include <string>

#include "skin/data/geometry.h"
#include "skin/frame/frame_options.h"
#include "skin/frame/frame_skin.h"

class QPainter;
class QWidget;

namespace lq {

enum class MouseButton { Left, Right, Middle };

// The form's state as objects draw it.
struct FrameStatus {
  FrameState state = FrameState::Normal;
  bool rolledUp = false;
  bool active = false;    // the form is the active window
  bool showIcon = false;  // the system-menu button shows the window icon
};

// The frame's shared timers (25 ms ticks).
enum class FrameTimer { Morph, Animation };

// Something a frame object tells the form's users; the form raises it as its signal of
// the same name. Coordinates are the window's.
struct FrameObjectEvent {
  enum class Kind { Entered, Left, Pressed, Released, MouseMoved, PaintUser };
  Kind kind = Kind::Entered;
  std::string idName;
  int x = 0, y = 0;
  Rect rect;
  MouseButton button = MouseButton::Left;
  QPainter* painter = nullptr;  // PaintUser: paint the object with it
};

class FrameHost {
 public:
  virtual ~FrameHost() = default;

  // The skin the frame wears, or null while it has none.
  virtual const FrameSkin* Skin() const = 0;
  virtual FrameStatus Status() const = 0;
  // The form's window: its geometry (mapToGlobal), title and icon.
  virtual QWidget& Window() const = 0;
  // Repaints a rectangle of the window.
  virtual void Invalidate(const Rect& r) = 0;
  virtual void StartTimer(FrameTimer timer) = 0;
  // Runs a caption-button command (close, maximize or restore, minimize, roll-up, tray).
  virtual void RunCommand(FrameCommand command) = 0;
  // Opens the system menu at a rectangle in screen coordinates.
  virtual void OpenSystemMenu(const QRect& global) = 0;
  // Runs the form's caption painter; false when it has none and the caption draws itself.
  virtual bool PaintCustomCaption(QPainter& painter, const QRect& rect, bool active) const = 0;
  virtual void Raise(const FrameObjectEvent& event) = 0;

 protected:
  FrameHost() = default;
  FrameHost(const FrameHost&) = default;
  FrameHost& operator=(const FrameHost&) = default;
};

}  // namespace lq
