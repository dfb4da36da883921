#pragma once
// FrameContext: what every part of a form's frame (objects, window states, mouse,
// painting) reads: the form, the skin it wears, and the options the form set.

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "skin/frame/frame_metrics.h"
#include "skin/frame/frame_options.h"
#include "skin/frame/frame_skin.h"

class QPainter;

namespace lq {

class LqSkinData;

struct FrameContext {
  explicit FrameContext(QWidget* f) : form(f) {}

  // The skin while it is ready to draw, else null.
  const FrameSkin* Skin() const { return skinReady ? &*skin : nullptr; }
  // Distances from the window edges to the client area (none with the platform's frame).
  FrameInsets Insets() const {
    if (!skinnable) return {};
    if (skinReady) return SkinnedFrameInsets(skin->info);
    return DefaultFrameInsets();
  }
  // The client area in window coordinates at the form's current size.
  QRect ClientRect() const {
    const FrameInsets in = Insets();
    const int w = std::max(0, form->width() - in.left - in.right);
    const int h = std::max(0, form->height() - in.top - in.bottom);
    return QRect(in.left, in.top, w, h);
  }

  QPointer<QWidget> form;
  LqSkinData* skinData = nullptr;  // the component the skin came from, if any
  std::optional<FrameSkin> skin;
  bool skinReady = false;  // a skin with a main picture is applied
  bool skinnable = true;   // false: the platform's frame instead of the skinned one
  bool changing = false;   // between a skin's before-change and changed notifications
  // The window size the frame was last laid out for.
  int width = 0, height = 0;

  FrameOptions options;
  LqBorderIcons borderIcons = biSystemMenu | biMinimize | biMaximize | biRollUp;
  bool hideCaptionButtons = false;
  bool showIcon = false;
  // Draws the caption instead of the frame: (painter, rectangle, active).
  std::function<void(QPainter&, const QRect&, bool)> captionPainter;
  // Whether the custom object with this IDName is shown (hidden without an answer).
  std::function<bool(const std::string&)> customObjectVisibility;
};

}  // namespace lq
