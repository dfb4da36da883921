#include "skin/controls/slice_geometry.h"

namespace lq {
namespace {

Point Moved(Point p, int dx, int dy) {
  return {p.x + dx, p.y + dy};
}

}  // namespace

SliceMode SliceModeFor(const SliceGeometry& g) {
  return SliceModeOfPoints(g);
}

FrameGeometry SourceFrame(const SliceGeometry& g) {
  return {g.lefttoppoint, g.righttoppoint, g.leftbottompoint, g.rightbottompoint, g.clientrect};
}

FrameGeometry TargetFrame(const FittedGeometry& f) {
  return {f.lefttop, f.righttop, f.leftbottom, f.rightbottom, f.client};
}

FrameFlags Flags(const SliceGeometry& g, bool drawClient) {
  FrameFlags flags;
  flags.leftStretch = g.leftstretch;
  flags.topStretch = g.topstretch;
  flags.rightStretch = g.rightstretch;
  flags.bottomStretch = g.bottomstretch;
  flags.drawClient = drawClient;
  flags.clientStretch = g.stretcheffect;
  flags.stretchType = g.stretchtype;
  return flags;
}

void FitSizeToSkin(SliceMode sliceMode, const SliceGeometry& g, int& width, int& height,
                   FittedGeometry& f) {
  const int sw = g.skinWidth(), sh = g.skinHeight();
  switch (sliceMode) {
    case SliceMode::Fixed:
      width = sw;
      height = sh;
      f = {g.lefttoppoint, g.righttoppoint, g.leftbottompoint, g.rightbottompoint, g.clientrect};
      return;
    case SliceMode::Both: {
      const int dx = width - sw, dy = height - sh;
      f.lefttop = g.lefttoppoint;
      f.righttop = Moved(g.righttoppoint, dx, 0);
      f.leftbottom = Moved(g.leftbottompoint, 0, dy);
      f.rightbottom = Moved(g.rightbottompoint, dx, dy);
      f.client = {g.clientrect.left, g.clientrect.top, g.clientrect.right + dx,
                  g.clientrect.bottom + dy};
      return;
    }
    case SliceMode::Horizontal: {
      height = sh;
      const int dx = width - sw;
      f.lefttop = g.lefttoppoint;
      f.righttop = Moved(g.righttoppoint, dx, 0);
      f.leftbottom = g.leftbottompoint;
      f.rightbottom = Moved(g.rightbottompoint, dx, 0);
      f.client = {g.clientrect.left, g.clientrect.top, g.clientrect.right + dx,
                  g.clientrect.bottom};
      return;
    }
    case SliceMode::Vertical: {
      width = sw;
      const int dy = height - sh;
      f.lefttop = g.lefttoppoint;
      f.righttop = g.righttoppoint;
      f.leftbottom = Moved(g.leftbottompoint, 0, dy);
      f.rightbottom = Moved(g.rightbottompoint, 0, dy);
      f.client = {g.clientrect.left, g.clientrect.top, g.clientrect.right,
                  g.clientrect.bottom + dy};
      return;
    }
    default:
      return;
  }
}

Rect MapSkinRect(SliceMode sliceMode, const SliceGeometry& g, const Rect& r, int width,
                 int height) {
  const int dx = width - g.skinWidth(), dy = height - g.skinHeight();
  switch (sliceMode) {
    case SliceMode::Both:
      return MapRectByCornerZones(g, g.skinWidth(), g.skinHeight(), r, dx, dy);
    case SliceMode::Horizontal:
      if (r.left <= g.lefttoppoint.x && r.right >= g.righttoppoint.x)
        return {r.left, r.top, r.right + dx, r.bottom};
      if (r.left >= g.righttoppoint.x && r.right > g.righttoppoint.x) return r.translated(dx, 0);
      return r;
    case SliceMode::Vertical:
      if (r.top <= g.lefttoppoint.y && r.bottom >= g.leftbottompoint.y)
        return {r.left, r.top, r.right, r.bottom + dy};
      if (r.top >= g.leftbottompoint.y && r.bottom > g.leftbottompoint.y)
        return r.translated(0, dy);
      return r;
    default:
      return r;
  }
}

}  // namespace lq
