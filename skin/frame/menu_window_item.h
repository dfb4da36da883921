#pragma once
// LqSkinMenuItem: the state of one item shown in a menu window (highlight, open submenu,
// keyboard selection, animation).

#include "skin/data/geometry.h"
#include "skin/frame/menu_item.h"

namespace lq {

class LqSkinPopupWindow;

class LqSkinMenuItem {
 public:
  LqSkinMenuItem(LqSkinPopupWindow& window, MenuItem* item) : window_(window), item_(item) {}

  LqSkinPopupWindow& Window() const { return window_; }
  MenuItem* Item() const { return item_; }
  bool IsSeparator() const { return item_->IsSeparator(); }
  bool Enabled() const { return item_->Enabled; }
  bool HasSubmenu() const { return item_->Count() > 0; }
  // Enabled and not a separator: the items the mouse and keyboard can highlight.
  bool Selectable() const { return Enabled() && !IsSeparator(); }
  bool Highlighted() const { return active || down; }

  Rect rect;                 // in window coordinates
  bool shown = false;        // inside the visible range of the window
  bool active = false;       // highlighted
  bool down = false;         // its submenu is open
  bool keySelected = false;  // highlighted by the keyboard
  double morph = 0.0;        // 0 normal image .. 1 highlighted image
  int frame = 0;             // item animation counter

 private:
  LqSkinPopupWindow& window_;
  MenuItem* item_;
};

}  // namespace lq
