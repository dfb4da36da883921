#pragma once
// The main window's face: the font its controls inherit, the skinned frame drawn around it
// and the embedded skin every control binds to (with the English face's skin texts when
// that face is shown); and the window's place, remembered when it goes and given back at
// the next start.
//
// The skin outlives every control bound to it: the window deletes its controls before this.

#include <QString>
#include <memory>

#include "skin/data/skin_data.h"
#include "skin/data/stored_skin.h"

class QWidget;

namespace lq {
class LqLacquerForm;
class LqResourceStrData;
}  // namespace lq

namespace longtail {

class SettingsStore;

class WindowFrame {
 public:
  explicit WindowFrame(QWidget& window);
  ~WindowFrame();

  lq::LqSkinData& Skin() { return data_; }
  lq::LqLacquerForm& Form() { return *form_; }
  // The size of the area inside the frame; set once the window's controls are built. The
  // window is made smaller where the screen's free area is smaller.
  void SetClientSize(int width, int height);

  // The window goes back to the place remembered in `store`, if that screen is still there.
  void RestorePlace(const SettingsStore& store);
  void RememberPlace(SettingsStore& store) const;

 private:
  QWidget& window_;
  lq::LqCompressedStoredSkin store_;
  std::unique_ptr<lq::LqResourceStrData> texts_;  // the English face's skin texts
  lq::LqSkinData data_;
  lq::LqLacquerForm* form_;  // the window's child
};

}  // namespace longtail
