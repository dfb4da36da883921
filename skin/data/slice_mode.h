#pragma once
// How an element image may be sized, decided by which of its corner points are set, and
// how a rectangle of the element's picture moves when the element is sized.

#include "skin/data/geometry.h"

namespace lq {

enum class SliceMode : int {
  None = -1,       // empty skin rectangle: nothing to fit
  Fixed = 0,       // the element's own size only
  Both = 1,        // rightbottompoint set: stretches both ways
  Horizontal = 2,  // righttoppoint set: width only
  Vertical = 3,    // leftbottompoint set: height only
};

// The mode of anything that carries an element's skin rectangle and corner points (a
// descriptor or the geometry copied from one).
template <class Element>
SliceMode SliceModeOfPoints(const Element& e) {
  if (e.skinrect.isEmpty()) return SliceMode::None;
  if (e.rightbottompoint.x != 0 && e.rightbottompoint.y != 0) return SliceMode::Both;
  if (e.righttoppoint.x != 0 || e.righttoppoint.y != 0) return SliceMode::Horizontal;
  if (e.leftbottompoint.x != 0 || e.leftbottompoint.y != 0) return SliceMode::Vertical;
  return SliceMode::Fixed;
}

// Moves a rectangle of an element's picture (pictureWidth x pictureHeight) to an element
// grown by (dx, dy). The corner zones its top-left and bottom-right points fall in decide:
// inside one zone it moves with that corner, across two zones it stretches between them,
// anywhere else it stays. Points are tested with the platform rule that excludes the
// right and bottom edges.
template <class Element>
Rect MapRectByCornerZones(const Element& e, int pictureWidth, int pictureHeight, const Rect& r,
                          int dx, int dy) {
  enum class Zone { None, LeftTop, RightTop, LeftBottom, RightBottom };
  auto zoneOf = [&](int x, int y) {
    const Point lt = e.lefttoppoint, rt = e.righttoppoint;
    const Point lb = e.leftbottompoint, rb = e.rightbottompoint;
    if (Rect{0, 0, lt.x, lt.y}.contains(x, y)) return Zone::LeftTop;
    if (Rect{rt.x, 0, pictureWidth, rt.y}.contains(x, y)) return Zone::RightTop;
    if (Rect{0, lb.y, lb.x, pictureHeight}.contains(x, y)) return Zone::LeftBottom;
    if (Rect{rb.x, rb.y, pictureWidth, pictureHeight}.contains(x, y)) return Zone::RightBottom;
    return Zone::None;
  };
  const Zone a = zoneOf(r.left, r.top);
  const Zone b = zoneOf(r.right, r.bottom);
  if (a == b) {
    switch (a) {
      case Zone::RightTop:
        return r.translated(dx, 0);
      case Zone::LeftBottom:
        return r.translated(0, dy);
      case Zone::RightBottom:
        return r.translated(dx, dy);
      default:
        return r;
    }
  }
  if (a == Zone::LeftTop && b == Zone::RightBottom)
    return {r.left, r.top, r.right + dx, r.bottom + dy};
  if (a == Zone::LeftTop && b == Zone::RightTop) return {r.left, r.top, r.right + dx, r.bottom};
  if (a == Zone::LeftBottom && b == Zone::RightBottom)
    return {r.left, r.top + dy, r.right + dx, r.bottom + dy};
  if (a == Zone::LeftTop && b == Zone::LeftBottom) return {r.left, r.top, r.right, r.bottom + dy};
  if (a == Zone::RightTop && b == Zone::RightBottom)
    return {r.left + dx, r.top, r.right + dx, r.bottom + dy};
  return r;
}

}  // namespace lq
