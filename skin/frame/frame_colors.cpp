#include "skin/frame/frame_colors.h"

namespace lq {

QColor FrameSysColor(int role) {
  switch (role) {
    case 15:
      return QColor(212, 208, 200);  // button face
    case 16:
      return QColor(128, 128, 128);  // button shadow
    case 18:
      return QColor(0, 0, 0);  // button text
    case 20:
      return QColor(255, 255, 255);  // button highlight
    case 21:
      return QColor(64, 64, 64);  // 3D dark shadow
    case 22:
      return QColor(212, 208, 200);  // 3D light
    default:
      return QColor(0, 0, 0);
  }
}

}  // namespace lq
