#pragma once
// MenuWindowOwner: what one window of an open menu asks of the menu engine that opened
// it: what to draw with, where it may go, and the engine's rules for hover, clicks and
// closing. LqSkinMenu implements it; the windows never see the engine's class.

#include <QFont>
#include <QPoint>
#include <QRect>

#include "skin/frame/menu_clock.h"
#include "skin/frame/menu_image_list.h"
#include "skin/frame/menu_skin.h"

class QWidget;

namespace lq {

class LqSkinMenuItem;
class LqSkinPopupWindow;

// Settings of a menu engine, forwarded from the frame's properties.
struct MenuSettings {
  int MaxMenuItemsInWindow = 0;  // 0: no limit
  bool AlphaBlend = false;
  bool AlphaBlendAnimation = false;
  int AlphaBlendValue = 150;
  bool UseSkinFont = true;
  int DefMenuItemHeight = 20;
  QFont DefMenuItemFont;  // "Arial", 14 pixels
};

class MenuWindowOwner {
 public:
  virtual ~MenuWindowOwner() = default;

  virtual const MenuSettings& Settings() const = 0;
  virtual const MenuSkin& Skin() const = 0;
  virtual const MenuImageList* Images() const = 0;
  // The work area of the form's monitor, taken when the menu opened.
  virtual const QRect& WorkArea() const = 0;
  virtual QWidget* Form() const = 0;
  virtual longtail::TimerFactory& Clock() = 0;
  virtual CursorProbe& Cursor() = 0;
  virtual int IndexOfWindow(const LqSkinPopupWindow* w) const = 0;
  // The topmost open window whose screen rectangle contains the point, or null.
  virtual LqSkinPopupWindow* WindowAt(const QPoint& global) const = 0;
  // Closes the windows from this index of the stack on.
  virtual void CloseFrom(int index) = 0;
  virtual void Hide() = 0;
  virtual void StopWait() = 0;
  virtual void ItemHovered(LqSkinPopupWindow* window, LqSkinMenuItem* item) = 0;
  virtual void ItemClicked(LqSkinPopupWindow* window, LqSkinMenuItem* item) = 0;
  // An item lost its highlight: a wait for its submenu ends.
  virtual void ItemDeactivated(const LqSkinMenuItem* item) = 0;
};

}  // namespace lq
