#pragma once
// The auto-save row of the top panel: laid out by the run panel with the run's options, and
// driven by the export and auto-save controller.

namespace lq {
class LqSkinCheckRadioBox;
class LqSkinEdit;
class LqSkinSpinEdit;
class LqSkinXFormButton;
}  // namespace lq

namespace longtail {

struct AutoSaveRow {
  lq::LqSkinCheckRadioBox* box = nullptr;  // auto-save on or off
  lq::LqSkinEdit* folderEdit = nullptr;    // read-only: the folder comes from the dialog
  lq::LqSkinXFormButton* chooseFolderButton = nullptr;
  lq::LqSkinEdit* fileEdit = nullptr;        // the window's child, lying over the top panel
  lq::LqSkinSpinEdit* periodEdit = nullptr;  // seconds between two saves
};

}  // namespace longtail
