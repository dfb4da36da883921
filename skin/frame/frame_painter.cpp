#include "skin/frame/frame_painter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include "skin/controls/skin_client.h"
#include "skin/data/blit.h"
#include "skin/data/effects.h"
#include "skin/data/mask_region.h"
#include "skin/frame/frame_colors.h"
#include "skin/qt/bridge.h"
#include "skin/qt/text.h"

namespace lq {

namespace {

FrameGeometry SourceGeometry(const FrameSkinInfo& info, const Rect& client) {
  return {info.lefttoppoint, info.righttoppoint, info.leftbottompoint, info.rightbottompoint,
          client};
}

FrameFlags EdgeFlags(const FrameSkin& skin) {
  FrameFlags f;
  f.leftStretch = skin.leftstretch;
  f.topStretch = skin.topstretch;
  f.rightStretch = skin.rightstretch;
  f.bottomStretch = skin.bottomstretch;
  f.drawClient = false;
  return f;
}

QImage ToImage(const Bitmap& b) {
  return BitmapAsQImage(b);
}

Color ToColor(const QColor& c) {
  return FromQColor(c);
}

}  // namespace

FramePainter::FramePainter(FrameContext& context, FrameObjectList& objects,
                           FrameWindowStates& states)
    : context_(context), objects_(objects), states_(states) {}

bool FramePainter::Active() const {
  return context_.form && context_.form->isActiveWindow();
}

bool FramePainter::SizeAtLeastMinimum() const {
  return context_.width >= states_.MinWidth() && context_.height >= states_.MinHeight();
}

// --- geometry and region ------------------------------------------------------------------------

void FramePainter::FollowSize() {
  states_.ClearMagneticEdges();
  context_.width = context_.form->width();
  context_.height = context_.form->height();
  if (context_.skinnable) {
    if (context_.skinReady && SizeAtLeastMinimum()) {
      UpdateFrame();
    } else if (!context_.skinReady) {
      LayoutDefaultCaption();
      UpdateRegion();
      context_.form->update();
    }
  }
}

void FramePainter::UpdateFrame() {
  if (!context_.skinReady) return;
  if (context_.form) {
    context_.width = context_.form->width();
    context_.height = context_.form->height();
  }
  if (context_.skinnable) {
    metrics_ = ComputeFrameMetrics(context_.skin->info, context_.width, context_.height);
    objects_.Layout(metrics_);
    const FrameGeometry source =
        SourceGeometry(context_.skin->info, context_.skin->info.clientrect);
    const FrameGeometry target = FitFrameGeometry(source, metrics_.dx, metrics_.dy);
    BuildBorderStrips(source, target, EdgeFlags(*context_.skin), context_.width, context_.height,
                      context_.skin->main.rect(), context_.skin->main, strips_);
  }
  UpdateRegion();
  if (!context_.form) return;
  context_.form->update();
  // Controls that show the stretched background through themselves must redraw.
  if (context_.skin->stretcheffect) NotifyChildrenBackground(context_.form);
}

void FramePainter::UpdateRegion() {
  const int w = context_.width;
  const int h = context_.height;
  if (!context_.skinnable) {
    region_ = Region();
    hasRegion_ = false;
    maskStrips_ = {};
    ApplyRegionToWindow();
    return;
  }
  if (!context_.skinReady || !context_.skin->info.hasMask || context_.skin->mask.empty()) {
    region_ = Region(Rect{0, 0, w, h});
    hasRegion_ = true;
    maskStrips_ = {};
    ApplyRegionToWindow();
    return;
  }
  const FrameSkinInfo& info = context_.skin->info;
  const FrameGeometry source = SourceGeometry(info, info.maskrectarea);
  const FrameGeometry target = FitFrameGeometry(source, metrics_.dx, metrics_.dy);
  BuildMaskBorderStrips(source, target, EdgeFlags(*context_.skin), w, h, context_.skin->mask.rect(),
                        context_.skin->mask, maskStrips_);
  region_ = RegionOfMaskStrips(maskStrips_, metrics_.mask);
  hasRegion_ = true;
  ApplyRegionToWindow();
}

void FramePainter::ApplyRegionToWindow() {
  if (!context_.form || !context_.form->isWindow()) return;
  // The offscreen platform cannot shape windows; the region is still computed and kept.
  if (QGuiApplication::platformName() == "offscreen") return;
  const bool shaped =
      context_.skinnable && context_.skinReady && context_.skin->info.hasMask && hasRegion_;
  if (!shaped) {
    if (!context_.form->mask().isEmpty()) context_.form->clearMask();
    return;
  }
  QRegion mask;
  for (const Rect& r : region_.rects()) mask += QRect(r.left, r.top, r.width(), r.height());
  context_.form->setMask(mask);
}

// --- skinned frame ------------------------------------------------------------------------------

BorderStrips FramePainter::ComposeSkinnedStrips() {
  BorderStrips strips;
  if (!context_.skinReady) return strips;
  const bool active = Active();
  if (!active && !context_.skin->inactive.empty()) {
    const FrameGeometry source =
        SourceGeometry(context_.skin->info, context_.skin->info.clientrect);
    const FrameGeometry target = FitFrameGeometry(source, metrics_.dx, metrics_.dy);
    BuildBorderStrips(source, target, EdgeFlags(*context_.skin), context_.width, context_.height,
                      context_.skin->inactive.rect(), context_.skin->inactive, strips);
  } else {
    strips = strips_;
  }
  for (auto& o : objects_.All()) {
    if (!o->visible) continue;
    if (o->ObjectRect.bottom <= metrics_.client.top) {
      ObjectCanvas canvas{&strips.top, {0, 0}};
      o->Draw(canvas, false);
    } else {
      ObjectCanvas canvas{&strips.bottom, {0, metrics_.client.bottom}};
      o->Draw(canvas, false);
    }
  }
  if (!active && context_.skin->autorenderinginactiveimage) {
    for (Bitmap* strip : {&strips.top, &strips.bottom, &strips.left, &strips.right}) {
      if (strip->empty()) continue;
      LqEffectBmp effect(*strip);
      effect.ApplyInactiveEffect(context_.skin->inactiveeffect);
      *strip = effect.bitmap();
    }
  }
  return strips;
}

// --- default frame ------------------------------------------------------------------------------

void FramePainter::LayoutDefaultCaption() {
  defaultCaption_ = objects_.LayoutDefault(context_.width);
}

QImage FramePainter::ComposeDefaultCaption() {
  LayoutDefaultCaption();
  const int ch = kDefaultCaptionHeight;
  const int width = std::max(0, context_.width - 6);
  Bitmap band(width, ch);
  band.fill(ToColor(FrameSysColor(15)));
  const int left = defaultCaption_.left;
  const int right = defaultCaption_.right;
  if (ch - 4 > 1) {
    for (int row = 2; row <= ch - 4; ++row) {
      const Color c = ToColor(FrameSysColor((row % 2 == 0) ? 20 : 16));
      FillRect(band, {left - 1, row, right - 6, row + 1}, c);
    }
  }
  const bool active = Active();
  {
    QImage image = BitmapAsQImage(band);
    QPainter p(&image);
    const QRect captionRect(left - 3, 0, right - left, ch);
    const QString title = context_.form ? context_.form->windowTitle() : QString();
    const FrameOptions& o = context_.options;
    if (context_.captionPainter) {
      context_.captionPainter(p, captionRect, active);
    } else if (!title.isEmpty()) {
      QFont font = active ? o.DefCaptionFont : o.DefInActiveCaptionFont;
      font.setStyleStrategy(QFont::NoAntialias);
      const QFontMetrics m(font);
      const int avail = right - left + 3;
      const QString text = TrimWideToWidth(m, title, avail);
      const int tw = m.horizontalAdvance(text);
      const int th = m.height();
      const int x = (left - 3) + avail / 2 - (tw + 5) / 2;
      const int y = ch / 2 - th / 2;
      p.fillRect(QRect(x - 2, y - 2, tw + 4, th + 4), FrameSysColor(15));
      p.setFont(font);
      p.setPen(active ? o.DefCaptionFontColor : o.DefInActiveCaptionFontColor);
      p.drawText(x, y + m.ascent(), text);
    }
  }
  for (auto& o : objects_.All()) {
    if (!o->visible) continue;
    ObjectCanvas canvas{&band, {3, 3}};
    o->Draw(canvas, true);
  }
  return ToImage(band).copy();
}

// --- painting -----------------------------------------------------------------------------------

void FramePainter::PaintFrame(QPainter& p) {
  if (!context_.skinnable || !context_.form) return;
  if (context_.form->size() != QSize(context_.width, context_.height)) FollowSize();
  const int w = context_.width;
  const int h = context_.height;
  p.save();
  if (hasRegion_ && context_.skinReady && context_.skin->info.hasMask) {
    QRegion clip;
    for (const Rect& r : region_.rects()) clip += QRect(r.left, r.top, r.width(), r.height());
    p.setClipRegion(clip);
  }
  if (context_.skinReady) {
    if (w >= states_.MinWidth() && h >= states_.MinHeight()) {
      metrics_ = ComputeFrameMetrics(context_.skin->info, w, h);
      objects_.Layout(metrics_);
      const BorderStrips s = ComposeSkinnedStrips();
      const int topH = s.top.height();
      if (!s.top.empty()) p.drawImage(0, 0, ToImage(s.top));
      if (!s.left.empty()) p.drawImage(0, topH, ToImage(s.left));
      if (!s.right.empty()) p.drawImage(w - s.right.width(), topH, ToImage(s.right));
      if (!s.bottom.empty()) p.drawImage(0, h - s.bottom.height(), ToImage(s.bottom));
    }
  } else if (!context_.changing) {
    p.drawImage(3, 3, ComposeDefaultCaption());
    // Three rings inward from the window edge.
    const QColor rings[3][2] = {{FrameSysColor(22), FrameSysColor(21)},
                                {FrameSysColor(20), FrameSysColor(16)},
                                {FrameSysColor(15), FrameSysColor(15)}};
    for (int i = 0; i < 3; ++i) {
      const int l = i, t = i, r = w - 1 - i, b = h - 1 - i;
      if (r < l || b < t) break;
      p.fillRect(QRect(l, t, r - l, 1), rings[i][0]);      // top
      p.fillRect(QRect(l, t, 1, b - t), rings[i][0]);      // left
      p.fillRect(QRect(l, b, r - l + 1, 1), rings[i][1]);  // bottom
      p.fillRect(QRect(r, t, 1, b - t), rings[i][1]);      // right
    }
  }
  p.restore();
}

void FramePainter::PaintBackground(QPainter& p) {
  if (!context_.form) return;
  const QRect client = context_.ClientRect();
  if (client.isEmpty()) return;
  const QColor face = FrameSysColor(15);
  const Bitmap* source = nullptr;
  Rect sourceRect;
  if (context_.skinReady) {
    if (context_.skin->bgpictureindex < 0) {
      if (!context_.skin->info.clientrect.isEmpty()) {
        source = &context_.skin->main;
        sourceRect = context_.skin->info.clientrect;
      }
    } else if (const Bitmap* bg = context_.skin->ActivePicture(context_.skin->bgpictureindex)) {
      source = bg;
      sourceRect = bg->rect();
    }
  }
  const int cw = client.width();
  const int ch = client.height();
  Bitmap image(cw, ch);
  if (!source) {
    image.fill(ToColor(face));
  } else if (context_.skin->stretcheffect) {
    const int sw = sourceRect.width();
    const int sh = sourceRect.height();
    switch (context_.skin->stretchtype) {
      case StretchType::Full:
        StretchRect(image, image.rect(), *source, sourceRect);
        break;
      case StretchType::Horizontal: {
        Bitmap column(sw, ch);
        StretchRect(column, column.rect(), *source, sourceRect);
        for (int x = 0; x < cw; x += sw) CopyRect(image, x, 0, column, column.rect());
        break;
      }
      case StretchType::Vertical: {
        Bitmap row(cw, sh);
        StretchRect(row, row.rect(), *source, sourceRect);
        for (int y = 0; y < ch; y += sh) CopyRect(image, 0, y, row, row.rect());
        break;
      }
    }
  } else {
    TileArea(image, image.rect(), {0, 0}, *source, sourceRect);
  }
  p.drawImage(client.topLeft(), ToImage(image));
  if (!context_.options.LogoBitMap.isNull()) {
    const int x = std::max(0, cw / 2 - context_.options.LogoBitMap.width() / 2);
    const int y = std::max(0, ch / 2 - context_.options.LogoBitMap.height() / 2);
    QImage logo = context_.options.LogoBitMap;
    if (context_.options.LogoBitMapTransparent) {
      // The bottom-left pixel's colour is the transparent one.
      const QRgb key = logo.pixel(0, logo.height() - 1);
      logo = logo.convertToFormat(QImage::Format_ARGB32);
      for (int ly = 0; ly < logo.height(); ++ly)
        for (int lx = 0; lx < logo.width(); ++lx)
          if ((logo.pixel(lx, ly) & 0xFFFFFF) == (key & 0xFFFFFF)) logo.setPixel(lx, ly, 0);
    }
    p.drawImage(client.topLeft() + QPoint(x, y), logo);
  }
}

QImage FramePainter::Render() {
  QImage image(context_.form->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  PaintBackground(p);
  PaintFrame(p);
  return image;
}

bool FramePainter::MaskPixelInside(int x, int y) const {
  const Rect& m = metrics_.mask;
  if (m.contains(x, y)) return true;
  auto black = [](const Bitmap& b, int px, int py) {
    if (px < 0 || py < 0 || px >= b.width() || py >= b.height()) return false;
    return b.pixel(px, py) == 0;
  };
  if (y < m.top) return black(maskStrips_.top, x, y);
  if (y < m.bottom) {
    if (x > m.left) return black(maskStrips_.right, x - m.right, y - m.top);
    return black(maskStrips_.left, x, y - m.top);
  }
  return black(maskStrips_.bottom, x, y - m.bottom);
}

}  // namespace lq
