#pragma once
// ComboBoxView: what the combo box's painting, its dropped-down list and its style read
// from the box. LqSkinComboBox implements it; those parts never see the box's class.

#include <QRect>

#include "skin/controls/combo_box_look.h"
#include "skin/controls/control_style.h"
#include "skin/data/bitmap.h"

class QComboBox;

namespace lq {

class ComboBoxView {
 public:
  virtual ~ComboBoxView() = default;

  // The box as a Qt combo box: its items, font, icon size, enabled and focus state.
  virtual const QComboBox& Widget() const = 0;
  virtual const ComboBoxLook& Look() const = 0;
  virtual bool IsBound() const = 0;
  // The font while unbound, and always when UseSkinFont is off.
  virtual const LqFont& DefaultFont() const = 0;
  // How far an item's icon and text sit right of the list's text column.
  virtual int ItemIndent(int row) const = 0;
  // Hovered or focused boxes draw active.
  virtual bool Active() const = 0;
  virtual bool ButtonHot() const = 0;
  // Pressed, or the list is dropped down.
  virtual bool ButtonDown() const = 0;
  virtual bool PopupOpen() const = 0;
  // The button and the current item's area, in widget coordinates.
  virtual QRect ButtonRect() const = 0;
  virtual QRect ClientRect() const = 0;
  // Text colour of the closed box now.
  virtual Color TextColor() const = 0;
  // The picture of the element and of the list frame while bound with one, else null.
  virtual const Bitmap* Picture() const = 0;
  virtual const Bitmap* ListFramePicture() const = 0;
  // Items are drawn from the element's pictures (not plainly).
  virtual bool SkinnedItems() const = 0;
};

}  // namespace lq
