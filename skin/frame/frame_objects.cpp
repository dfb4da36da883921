#include "skin/frame/frame_objects.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "skin/data/blit.h"
#include "skin/data/effects.h"
#include "skin/data/vector_glyphs.h"
#include "skin/frame/frame_colors.h"
#include "skin/qt/bridge.h"

namespace lq {

// --- LqActiveSkinObject -------------------------------------------------------------------------

LqActiveSkinObject::LqActiveSkinObject(FrameHost& host, const ObjectSpec& def)
    : IDName(def.IDName),
      hint(def.hint),
      ownImage(def.skinrectinapicture),
      normalRect(def.skinrect),
      hoverRect(def.activeskinrect),
      inactiveRect(def.inactiveskinrect),
      morphing(def.morphing),
      morphKind(def.morphkind),
      activePictureIndex(def.activepictureindex),
      ObjectRect(def.skinrect),
      host_(host) {
  if (HoverEmpty()) morphing = false;
}

const Bitmap* LqActiveSkinObject::ActivePicture() const {
  const FrameSkin* skin = host_.Skin();
  return skin ? skin->ActivePicture(activePictureIndex) : nullptr;
}

const Bitmap* LqActiveSkinObject::MainPicture() const {
  const FrameSkin* skin = host_.Skin();
  return skin && !skin->main.empty() ? &skin->main : nullptr;
}

bool LqActiveSkinObject::MorphInEffect() const {
  const FrameSkin* skin = host_.Skin();
  return morphing && skin && skin->effectsEnabled;
}

bool LqActiveSkinObject::NeedsMorphStep() const {
  if (!MorphInEffect()) return false;
  return (active && morphFactor < 1) || (!active && morphFactor > 0);
}

bool LqActiveSkinObject::MorphStep() {
  if (!NeedsMorphStep()) return false;
  morphFactor = std::clamp(morphFactor + (active ? 0.2 : -0.2), 0.0, 1.0);
  // Five steps of 0.2 must land exactly on the ends.
  if (morphFactor > 0.999) morphFactor = 1;
  if (morphFactor < 0.001) morphFactor = 0;
  host_.Invalidate(ObjectRect);
  return true;
}

void LqActiveSkinObject::StartMorph() {
  if (MorphInEffect())
    host_.StartTimer(FrameTimer::Morph);
  else
    host_.Invalidate(ObjectRect);
}

void LqActiveSkinObject::ResetHover() {
  active = false;
  mouseIn = false;
  if (!MorphInEffect()) morphFactor = 0;
}

void LqActiveSkinObject::MouseEnter() {
  mouseIn = true;
  active = true;
  if (!HoverEmpty()) StartMorph();
  Raise(FrameObjectEvent::Kind::Entered);
}

void LqActiveSkinObject::MouseLeave() {
  mouseIn = false;
  active = false;
  if (!HoverEmpty()) StartMorph();
  Raise(FrameObjectEvent::Kind::Left);
}

void LqActiveSkinObject::MouseDown(int x, int y, MouseButton button) {
  Raise(FrameObjectEvent::Kind::Pressed, x, y, button);
}

void LqActiveSkinObject::MouseUp(int x, int y, MouseButton button) {
  if (!mouseIn) return;
  Raise(FrameObjectEvent::Kind::Released, x, y, button);
}

void LqActiveSkinObject::MouseMove(int x, int y) {
  Raise(FrameObjectEvent::Kind::MouseMoved, x, y);
}

void LqActiveSkinObject::Raise(FrameObjectEvent::Kind kind, int x, int y, MouseButton button) {
  FrameObjectEvent e{kind, IDName, x, y, ObjectRect};
  e.button = button;
  host_.Raise(e);
}

void LqActiveSkinObject::CopyToCanvas(ObjectCanvas& canvas, const Bitmap* picture,
                                      const Rect& source) const {
  if (!picture || !canvas.bitmap || source.isEmpty()) return;
  CopyRect(*canvas.bitmap, ObjectRect.translated(-canvas.origin.x, -canvas.origin.y), *picture,
           source);
}

void LqActiveSkinObject::ImageToCanvas(ObjectCanvas& canvas, const Bitmap& image) const {
  if (!canvas.bitmap) return;
  CopyRect(*canvas.bitmap, ObjectRect.left - canvas.origin.x, ObjectRect.top - canvas.origin.y,
           image, image.rect());
}

Bitmap LqActiveSkinObject::MorphImage(const Bitmap* fromPicture, const Rect& from,
                                      const Bitmap* toPicture, const Rect& to) const {
  const int w = ObjectRect.width();
  const int h = ObjectRect.height();
  Bitmap a(w, h), b(w, h);
  if (fromPicture) CopyRect(a, 0, 0, *fromPicture, RectFromSize(from.left, from.top, w, h));
  if (toPicture) CopyRect(b, 0, 0, *toPicture, RectFromSize(to.left, to.top, w, h));
  LqEffectBmp blend(a);
  blend.Morph(morphKind, LqEffectBmp(b), morphFactor);
  return blend.bitmap();
}

void LqActiveSkinObject::BaseDraw(ObjectCanvas& canvas, bool inFrame) {
  if (!host_.Skin()) return;
  const Bitmap* activePicture = ActivePicture();
  const Bitmap* normalPicture = ownImage ? activePicture : MainPicture();
  if (enabled && !host_.Status().active && !inactiveRect.isEmpty() && activePicture) {
    CopyToCanvas(canvas, activePicture, inactiveRect);
    return;
  }
  if (MorphInEffect() && morphFactor > 0 && morphFactor < 1) {
    ImageToCanvas(canvas, MorphImage(normalPicture, normalRect, activePicture, hoverRect));
    return;
  }
  if (!active || HoverEmpty()) {
    if (!inFrame && !ownImage) return;  // the frame picture already shows it
    CopyToCanvas(canvas, normalPicture, normalRect);
    return;
  }
  CopyToCanvas(canvas, activePicture, hoverRect);
}

void LqActiveSkinObject::Draw(ObjectCanvas& canvas, bool inFrame) {
  BaseDraw(canvas, inFrame);
}

// --- LqUserObject
// --------------------------------------------------------------------------------

void LqUserObject::Draw(ObjectCanvas& canvas, bool) {
  if (!canvas.bitmap) return;
  QImage image = BitmapAsQImage(*canvas.bitmap);
  QPainter painter(&image);
  painter.translate(-canvas.origin.x, -canvas.origin.y);
  FrameObjectEvent e{FrameObjectEvent::Kind::PaintUser, IDName, 0, 0, ObjectRect};
  e.painter = &painter;
  host_.Raise(e);
}

// --- LqSkinButtonObject
// --------------------------------------------------------------------------

LqSkinButtonObject::LqSkinButtonObject(FrameHost& host, const ObjectSpec& def)
    : LqActiveSkinObject(host, def), downRect(def.downrect), disabledRect(def.disableskinrsect) {}

bool LqSkinButtonObject::NeedsMorphStep() const {
  if (hasMenu && down) return false;
  return LqActiveSkinObject::NeedsMorphStep();
}

void LqSkinButtonObject::Draw(ObjectCanvas& canvas, bool inFrame) {
  if (!host_.Skin()) return;
  if (!enabled && !disabledRect.isEmpty()) {
    CopyToCanvas(canvas, ActivePicture(), disabledRect);
    return;
  }
  if (down && mouseIn && !downRect.isEmpty()) {
    CopyToCanvas(canvas, ActivePicture(), downRect);
    return;
  }
  BaseDraw(canvas, inFrame);
}

void LqSkinButtonObject::Press() {
  down = true;
  if (MorphInEffect() && active) morphFactor = 1;
  host_.Invalidate(ObjectRect);
}

void LqSkinButtonObject::Release() {
  down = false;
  host_.Invalidate(ObjectRect);
}

void LqSkinButtonObject::OpenMenu() {
  menuOpen = true;
  const Rect r = ObjectRect;
  const QPoint topLeft = host_.Window().mapToGlobal(QPoint(r.left, r.top));
  host_.OpenSystemMenu(QRect(topLeft, QSize(r.width(), r.height())));
}

void LqSkinButtonObject::MouseDown(int x, int y, MouseButton button) {
  if (button == MouseButton::Left && enabled && !down) {
    Press();
    if (hasMenu) OpenMenu();
  }
  LqActiveSkinObject::MouseDown(x, y, button);
}

void LqSkinButtonObject::MouseUp(int x, int y, MouseButton button) {
  if (button == MouseButton::Left && down && !hasMenu) Release();
  LqActiveSkinObject::MouseUp(x, y, button);
}

void LqSkinButtonObject::MenuClosed() {
  menuOpen = false;
  if (down) Release();
}

// --- LqSkinStdButtonObject
// -----------------------------------------------------------------------

LqSkinStdButtonObject::LqSkinStdButtonObject(FrameHost& host, const ObjectSpec& def, bool support)
    : LqSkinButtonObject(host, def),
      command(def.command),
      restoreRect(def.restorerect),
      restoreActiveRect(def.restoreactiverect),
      restoreDownRect(def.restoredownrect),
      restoreInactiveRect(def.restoreinactiverect),
      skinSupport(support) {
  hasMenu = command == FrameCommand::SysMenu;
}

bool LqSkinStdButtonObject::ShowsIcon() const {
  return command == FrameCommand::SysMenu && host_.Status().showIcon && (ownImage || !skinSupport);
}

bool LqSkinStdButtonObject::NeedsMorphStep() const {
  if (ShowsIcon()) return false;
  return LqSkinButtonObject::NeedsMorphStep();
}

bool LqSkinStdButtonObject::ShowsRestoreState() const {
  switch (command) {
    case FrameCommand::Maximize:
      return host_.Status().state == FrameState::Maximized;
    case FrameCommand::Minimize:
      return host_.Status().state == FrameState::Minimized;
    case FrameCommand::RollUp:
      return host_.Status().rolledUp;
    default:
      return false;
  }
}

void LqSkinStdButtonObject::DrawIcon(ObjectCanvas& canvas) {
  morphFactor = 0;
  if (!canvas.bitmap) return;
  QIcon icon = host_.Window().windowIcon();
  if (icon.isNull()) icon = QApplication::windowIcon();
  if (icon.isNull()) return;
  QImage image = BitmapAsQImage(*canvas.bitmap);
  QPainter painter(&image);
  painter.drawPixmap(ObjectRect.left - canvas.origin.x, ObjectRect.top - canvas.origin.y,
                     icon.pixmap(16, 16));
}

void LqSkinStdButtonObject::DrawDefault(ObjectCanvas& canvas) {
  if (!canvas.bitmap) return;
  const int w = ObjectRect.width();
  const int h = ObjectRect.height();
  Bitmap face(w, h);
  const bool pressed = down && mouseIn;
  auto sys = [this](int role) {
    const QColor c = FrameSysColor(role);
    return RGB(c.red(), c.green(), c.blue());
  };
  if (pressed || mouseIn) {
    face.fill(RGB(0, 0, 128));  // navy frame, 8388608
    FillRect(face, {1, 1, w - 1, h - 1}, pressed ? Color(11899781) : Color(13811126));
  } else {
    face.fill(sys(15));
  }
  int gx = w / 2 - 5;
  int gy = h / 2 - 4;
  if (pressed) {
    ++gx;
    ++gy;
  }
  const FrameState state = host_.Status().state;
  GlyphShape glyph;
  switch (command) {
    case FrameCommand::Close:
      glyph = CloseGlyph(gx, gy);
      break;
    case FrameCommand::Maximize:
      glyph = state == FrameState::Maximized ? RestoreGlyph(gx, gy) : MaximizeGlyph(gx, gy);
      break;
    case FrameCommand::Minimize:
      glyph = state == FrameState::Minimized ? RestoreGlyph(gx, gy) : MinimizeGlyph(gx, gy);
      break;
    case FrameCommand::SysMenu:
      glyph = SysMenuGlyph(gx, gy);
      break;
    case FrameCommand::RollUp:
      glyph = host_.Status().rolledUp ? RollDownGlyph(gx, gy) : RollUpGlyph(gx, gy);
      break;
    case FrameCommand::MinimizeToTray:
      glyph = TrayGlyph(gx, gy);
      break;
    default:
      break;
  }
  DrawGlyph(face, glyph, enabled ? sys(18) : sys(16));
  ImageToCanvas(canvas, face);
}

void LqSkinStdButtonObject::Draw(ObjectCanvas& canvas, bool inFrame) {
  if (ShowsIcon()) {
    DrawIcon(canvas);
    return;
  }
  if (!skinSupport) {
    DrawDefault(canvas);
    return;
  }
  if (!host_.Skin()) return;
  if (enabled && !restoreRect.isEmpty() && ShowsRestoreState()) {
    const Bitmap* picture = ActivePicture();
    if (!host_.Status().active && !restoreInactiveRect.isEmpty()) {
      CopyToCanvas(canvas, picture, restoreInactiveRect);
    } else if (down && mouseIn && !restoreDownRect.isEmpty()) {
      CopyToCanvas(canvas, picture, restoreDownRect);
    } else if (MorphInEffect() && morphFactor > 0 && morphFactor < 1) {
      ImageToCanvas(canvas, MorphImage(picture, restoreRect, picture, restoreActiveRect));
    } else if (active && !restoreActiveRect.isEmpty()) {
      CopyToCanvas(canvas, picture, restoreActiveRect);
    } else {
      CopyToCanvas(canvas, picture, restoreRect);
    }
    return;
  }
  LqSkinButtonObject::Draw(canvas, inFrame);
}

void LqSkinStdButtonObject::OpenMenu() {
  // The system-menu button's menu is the system menu.
  LqSkinButtonObject::OpenMenu();
}

void LqSkinStdButtonObject::DblClick() {
  if (command == FrameCommand::SysMenu) host_.RunCommand(FrameCommand::Close);
}

void LqSkinStdButtonObject::MouseDown(int, int, MouseButton button) {
  // Only the left button presses a caption button; no down event is reported.
  if (button != MouseButton::Left || !enabled || down) return;
  Press();
  if (hasMenu) OpenMenu();
}

void LqSkinStdButtonObject::MouseUp(int x, int y, MouseButton button) {
  if (button == MouseButton::Left && down && !hasMenu) {
    const bool run = mouseIn;
    if (command == FrameCommand::Close) {
      Release();
      LqActiveSkinObject::MouseUp(x, y, button);
      if (run) host_.RunCommand(command);
      return;
    }
    if (run) host_.RunCommand(command);
    Release();
  }
  LqActiveSkinObject::MouseUp(x, y, button);
}

// --- LqSkinAnimateObject
// -------------------------------------------------------------------------

LqSkinAnimateObject::LqSkinAnimateObject(FrameHost& host, const ObjectSpec& def)
    : LqActiveSkinObject(host, def),
      countFrames(std::max(1, def.countframes)),
      cycle(def.cycle),
      buttonStyle(def.buttonstyle),
      timerInterval(std::max(25, def.timerinterval)),
      command(def.command),
      downSkinRect(def.downskinrect),
      restoreRect(def.restorerect),
      restoreActiveRect(def.restoreactiverect),
      restoreDownRect(def.restoredownrect),
      restoreInactiveRect(def.restoreinactiverect) {
  morphing = false;
}

void LqSkinAnimateObject::Draw(ObjectCanvas& canvas, bool inFrame) {
  if (!host_.Skin()) return;
  const Bitmap* picture = ActivePicture();
  if (!host_.Status().active && !inactiveRect.isEmpty()) {
    CopyToCanvas(canvas, picture, inactiveRect);
    return;
  }
  const bool reversible =
      (command == FrameCommand::Maximize && host_.Status().state == FrameState::Maximized) ||
      (command == FrameCommand::Minimize && host_.Status().state == FrameState::Minimized) ||
      (command == FrameCommand::RollUp && host_.Status().rolledUp);
  if (reversible && !restoreRect.isEmpty()) {
    Rect r = restoreRect;
    if (down && mouseIn && !restoreDownRect.isEmpty())
      r = restoreDownRect;
    else if (active && !restoreActiveRect.isEmpty())
      r = restoreActiveRect;
    CopyToCanvas(canvas, picture, r);
    return;
  }
  if (down && mouseIn && !downSkinRect.isEmpty()) {
    CopyToCanvas(canvas, picture, downSkinRect);
    return;
  }
  if (hoverRect.isEmpty() || !picture) {
    BaseDraw(canvas, inFrame);
    return;
  }
  // Frame n of a horizontal strip starting at the hover rect, each the normal rect's size.
  const int w = normalRect.width();
  const int h = normalRect.height();
  CopyToCanvas(canvas, picture,
               RectFromSize(hoverRect.left + (frame - 1) * w, hoverRect.top, w, h));
}

void LqSkinAnimateObject::MouseEnter() {
  mouseIn = true;
  active = true;
  forward = true;
  host_.StartTimer(FrameTimer::Animation);
  Raise(FrameObjectEvent::Kind::Entered);
}

void LqSkinAnimateObject::MouseLeave() {
  mouseIn = false;
  active = false;
  if (!menuOpen) forward = false;
  host_.StartTimer(FrameTimer::Animation);
  Raise(FrameObjectEvent::Kind::Left);
}

bool LqSkinAnimateObject::AnimationStep() {
  if (!buttonStyle) return false;
  const bool needs = forward ? (cycle || frame < countFrames) : frame > 1;
  if (!needs) return false;
  if (accumulator < timerInterval) {
    accumulator += 25;
    return true;
  }
  accumulator = 25;
  if (forward) {
    if (frame < countFrames)
      ++frame;
    else if (cycle)
      frame = 1;
  } else if (frame > 1) {
    --frame;
  }
  host_.Invalidate(ObjectRect);
  return true;
}

void LqSkinAnimateObject::MouseDown(int x, int y, MouseButton button) {
  if (button == MouseButton::Left && enabled && !down) {
    down = true;
    host_.Invalidate(ObjectRect);
    if (command == FrameCommand::SysMenu) {
      menuOpen = true;
      const QPoint tl = host_.Window().mapToGlobal(QPoint(ObjectRect.left, ObjectRect.top));
      host_.OpenSystemMenu(QRect(tl, QSize(ObjectRect.width(), ObjectRect.height())));
    }
  }
  LqActiveSkinObject::MouseDown(x, y, button);
}

void LqSkinAnimateObject::MouseUp(int x, int y, MouseButton button) {
  if (button == MouseButton::Left && down && !menuOpen) {
    const bool run = mouseIn;
    down = false;
    host_.Invalidate(ObjectRect);
    LqActiveSkinObject::MouseUp(x, y, button);
    if (run) host_.RunCommand(command);
    return;
  }
  LqActiveSkinObject::MouseUp(x, y, button);
}

void LqSkinAnimateObject::DblClick() {
  if (command == FrameCommand::SysMenu) host_.RunCommand(FrameCommand::Close);
}

void LqSkinAnimateObject::MenuClosed() {
  menuOpen = false;
  down = false;
  if (!mouseIn) forward = false;
  host_.StartTimer(FrameTimer::Animation);
  host_.Invalidate(ObjectRect);
}

}  // namespace lq
