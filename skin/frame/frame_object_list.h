#pragma once
// FrameObjectList: the objects of a form's frame. It creates them from the skin (or the
// default frame's buttons), shows them by the border icons, lays them out for the frame's
// size, tracks the object under the mouse and the one holding it, and runs the objects'
// morph and animation timers.

#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "skin/frame/caption_object.h"
#include "skin/frame/frame_context.h"
#include "skin/frame/frame_host.h"
#include "skin/frame/frame_metrics.h"
#include "skin/frame/frame_objects.h"

namespace lq {

class FrameObjectList {
 public:
  using Objects = std::vector<std::unique_ptr<LqActiveSkinObject>>;

  FrameObjectList(FrameContext& context, FrameHost& host);
  FrameObjectList(const FrameObjectList&) = delete;
  FrameObjectList& operator=(const FrameObjectList&) = delete;

  const Objects& All() const { return objects_; }
  LqActiveSkinObject* Find(const std::string& idName) const;
  LqSkinCaptionObject* FirstCaption() const;
  // The first enabled object that opens the system menu (Alt+Space opens it there).
  LqActiveSkinObject* SystemMenuObject() const;

  // The skin's objects, or the default frame's standard buttons; hints of caption buttons
  // come from the skin data's string table where it has one.
  void Create();
  void CreateDefaultButtons();
  void Clear();
  // Enables and shows caption buttons by the border icons.
  void UpdateVisibility();
  // Skinned frame: every object's rectangle for the frame metrics.
  void Layout(const FrameMetrics& metrics);
  // Default frame: the buttons at a window width; returns the caption's drag rectangle.
  Rect LayoutDefault(int width);

  // --- the mouse ---
  int HotIndex() const { return hotIndex_; }
  int CapturedIndex() const { return capturedIndex_; }
  // Finds the object under a window point (active forms only) and moves the hover to it.
  void TestHot(int x, int y, bool activate);
  void Press(MouseButton button, int x, int y);
  void Release(MouseButton button, int x, int y);
  // Sends a mouse move to the captured object, else to the hot one.
  void MoveCaptured(int x, int y);
  void MoveHot(int x, int y);
  void DoubleClickHot();
  // A gesture ended without its release: lets go of the captured button.
  void ReleaseCapture();
  // Forgets the hot and captured objects without telling them.
  void ForgetHot();
  // The press went to the frame rather than the object (the caption): no capture.
  void ForgetCapture() { capturedIndex_ = -1; }
  // Clears the hover of every object but the caption (moves, activation changes).
  void ResetHover();
  // The menu opened from an object closed: the object that opened it is released.
  void MenuClosed();
  // The caption follows the form's activation (animated when asked).
  void UpdateCaptionActivation(bool active, bool animate);

  // --- timers ---
  void StartTimer(FrameTimer timer);
  void StopTimers();
  bool MorphTimerActive() const { return morphTimer_.isActive(); }
  bool AnimationTimerActive() const { return animationTimer_.isActive(); }
  // One tick of each timer (the timers call these).
  void MorphTick();
  void AnimationTick();

 private:
  FrameContext& context_;
  FrameHost& host_;
  Objects objects_;
  int hotIndex_ = -1, prevHotIndex_ = -1, capturedIndex_ = -1;
  QTimer morphTimer_, animationTimer_;
};

}  // namespace lq
