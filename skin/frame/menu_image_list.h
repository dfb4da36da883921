#pragma once
// The images a menu's items may show, by index, all of one size.

#include <QImage>
#include <vector>

namespace lq {

struct MenuImageList {
  int width = 16;
  int height = 16;
  std::vector<QImage> images;
  bool valid(int index) const { return index >= 0 && index < int(images.size()); }
};

}  // namespace lq
