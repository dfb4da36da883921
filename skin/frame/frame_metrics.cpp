#include "skin/frame/frame_metrics.h"
#include "skin/data/geometry.h"
#include "skin/data/slice_mode.h"

namespace lq {

FrameMetrics ComputeFrameMetrics(const FrameSkinInfo& s, int width, int height) {
  FrameMetrics g;
  g.width = width;
  g.height = height;
  g.dx = width - s.pictureWidth;
  g.dy = height - s.pictureHeight;
  const int dx = g.dx;
  const int dy = g.dy;
  g.leftTop = s.lefttoppoint;
  g.rightTop = {s.righttoppoint.x + dx, s.righttoppoint.y};
  g.leftBottom = {s.leftbottompoint.x, s.leftbottompoint.y + dy};
  g.rightBottom = {s.rightbottompoint.x + dx, s.rightbottompoint.y + dy};
  g.client = s.clientrect;
  g.client.right += dx;
  g.client.bottom += dy;
  g.caption = s.captionrect;
  if (!g.caption.isEmpty()) g.caption.right += dx;
  g.buttons = s.buttonsrect;
  // Buttons anchored in the right half of the picture follow the right edge.
  if (!g.buttons.isEmpty() && g.buttons.left > s.pictureWidth / 2)
    g.buttons = g.buttons.translated(dx, 0);
  g.buttonsOffset = s.buttonsoffset;
  g.buttonsInLeft = s.buttonsinleft;
  g.hitLeftTop = s.hittestlefttoppoint;
  g.hitRightTop = {s.hittestrighttoppoint.x + dx, s.hittestrighttoppoint.y};
  g.hitLeftBottom = {s.hittestleftbottompoint.x, s.hittestleftbottompoint.y + dy};
  g.hitRightBottom = {s.hittestrightbottompoint.x + dx, s.hittestrightbottompoint.y + dy};
  g.mask = s.maskrectarea;
  g.mask.right += dx;
  g.mask.bottom += dy;
  return g;
}

FrameInsets SkinnedFrameInsets(const FrameSkinInfo& s) {
  return {s.clientrect.left, s.clientrect.top, s.pictureWidth - s.clientrect.right,
          s.pictureHeight - s.clientrect.bottom};
}

FrameInsets DefaultFrameInsets() {
  return {kDefaultBorder, kDefaultCaptionHeight + kDefaultBorder, kDefaultBorder, kDefaultBorder};
}

Rect MapFramePictureRect(const FrameSkinInfo& s, const FrameMetrics& g, const Rect& r) {
  return MapRectByCornerZones(s, s.pictureWidth, s.pictureHeight, r, g.dx, g.dy);
}

}  // namespace lq
