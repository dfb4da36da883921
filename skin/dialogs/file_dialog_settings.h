#pragma once
// What the file window (LqOpenDlgForm) works with while it runs: the published options of
// its dialog component, and the few things it asks of the component (the answer, the
// folder news, the questions and messages it shows).

#include <QString>
#include <string>

#include "skin/controls/control_style.h"
#include "skin/dialogs/view_style.h"

namespace lq {

class LqSkinData;

struct FileDialogSettings {
  bool ShowHiddenFiles = false;
  bool ToolButtonsTransparent = false;
  bool OverwritePromt = false;
  QString DefaultExt;
  int DialogWidth = 0, DialogHeight = 0;
  int DialogMinWidth = 0, DialogMinHeight = 0;
  bool CheckFileExists = true;
  bool MultiSelection = false;
  bool AlphaBlend = false;
  int AlphaBlendValue = 225;
  bool AlphaBlendAnimation = false;
  bool CtrlAlphaBlend = false;
  int CtrlAlphaBlendValue = 225;
  bool CtrlAlphaBlendAnimation = false;
  std::string LVHeaderSkinDataName = "resizebutton";
  LqSkinData* SkinData = nullptr;
  LqSkinData* CtrlSkinData = nullptr;
  LqFont DefaultFont;
  QString Title = QStringLiteral("Open file");
  QString InitialDir;
  QString Filter = QStringLiteral("All files|*.*");
  int FilterIndex = 1;
};

class FileDialogOwner {
 public:
  virtual ~FileDialogOwner() = default;
  // The options the window starts from; it writes the size and filter back.
  virtual FileDialogSettings& Settings() = 0;
  virtual bool SaveMode() const = 0;
  virtual QString FileName() const = 0;
  virtual FileViewStyle ViewStyle() const = 0;
  // The window closes with the user's choice and the view style to keep.
  virtual void TakeAnswer(const QString& fileName) = 0;
  virtual void KeepViewStyle(FileViewStyle style) = 0;
  virtual void FolderChanged() = 0;
  // A file error (a new folder that cannot be made).
  virtual void ShowError(const QString& text) = 0;
  // Whether an existing file may be replaced.
  virtual bool AskOverwrite(const QString& question) = 0;
  virtual void ShowProperties(const QString& path) = 0;
};

}  // namespace lq
