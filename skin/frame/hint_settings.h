#pragma once
// The settings of a hint component that its hint window reads when it shows a hint:
// skin, font, line separator, blending, and the title and image of the hint being shown.

#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace lq {

class LqSkinData;

struct HintSettings {
  LqSkinData* SkinData = nullptr;
  QString LineSeparator = QStringLiteral("@");
  bool AlphaBlend = false;
  bool AlphaBlendAnimation = false;
  int AlphaBlendValue = 0;
  QFont DefaultFont;
  bool UseSkinFont = true;
  // Title, image index and images of the hint being shown (titled variant when a title or
  // images are set); cleared when the hint hides.
  QString HintTitle;
  int HintImageIndex = 0;
  const std::vector<QImage>* HintImageList = nullptr;
};

}  // namespace lq
