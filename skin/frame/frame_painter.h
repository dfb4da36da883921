#pragma once
// FramePainter: the frame's geometry at the form's size and its painting. It follows the
// form's size (frame metrics, object layout, border strips, the window region cut from the
// skin's mask) and paints the skinned or default frame and the client background.

#include <QImage>

#include "skin/data/bitmap.h"
#include "skin/data/image_compose.h"
#include "skin/data/region.h"
#include "skin/frame/frame_context.h"
#include "skin/frame/frame_metrics.h"
#include "skin/frame/frame_object_list.h"
#include "skin/frame/frame_window_states.h"

class QPainter;

namespace lq {

class FramePainter {
 public:
  FramePainter(FrameContext& context, FrameObjectList& objects, FrameWindowStates& states);
  FramePainter(const FramePainter&) = delete;
  FramePainter& operator=(const FramePainter&) = delete;

  // The form's size changed (or must be treated as changed): geometry, layout and region
  // follow it.
  void FollowSize();
  // Rebuilds geometry, object layout, border strips and region for the current size.
  void UpdateFrame();
  // The window region without a skin picture: the whole window, or none when unskinned.
  void UpdateRegion();

  // Draws the whole window (frame and client background) into an image of its size.
  QImage Render();
  // Paints frame and background (the client area is excluded from the frame part).
  void PaintFrame(QPainter& p);
  void PaintBackground(QPainter& p);
  // The skinned frame strips as drawn (objects on them, inactive effect applied).
  BorderStrips ComposeSkinnedStrips();
  // The default frame's caption band, (W - 6) x caption height.
  QImage ComposeDefaultCaption();

  const FrameMetrics& Metrics() const { return metrics_; }
  const Region& WindowRegion() const { return region_; }
  bool HasRegion() const { return hasRegion_; }
  const BorderStrips& FrameStrips() const { return strips_; }
  // Whether a window point lies on the mask's black pixels.
  bool MaskPixelInside(int x, int y) const;
  // The default frame's caption rectangle (its drag area).
  const Rect& DefaultCaption() const { return defaultCaption_; }

 private:
  void ApplyRegionToWindow();
  void LayoutDefaultCaption();
  bool SizeAtLeastMinimum() const;
  bool Active() const;

  FrameContext& context_;
  FrameObjectList& objects_;
  FrameWindowStates& states_;
  FrameMetrics metrics_;
  BorderStrips strips_;      // border strips of the active picture at the current size
  BorderStrips maskStrips_;  // kept for the mask pixel test
  Region region_;
  bool hasRegion_ = false;
  Rect defaultCaption_;
};

}  // namespace lq
