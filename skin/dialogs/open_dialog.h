#pragma once
// LqSkinOpenDialog and LqSkinSaveDialog: non-visual components that, on each Execute,
// build a modal skinned file window (LqOpenDlgForm), show it and hand the answer back
// through FileName. Only FileName, FilterIndex, the dialog size and the view style carry
// over from one execution to the next.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "skin/dialogs/file_dialog_settings.h"

namespace lq {

class LqSkinData;
class LqOpenDlgForm;

class LqSkinOpenDialog : public QObject, public FileDialogSettings, public FileDialogOwner {
  Q_OBJECT

 public:
  explicit LqSkinOpenDialog(QObject* parent = nullptr);
  ~LqSkinOpenDialog() override;

  QString FileName() const override { return FileName_; }
  // Also sets the file name edit of an open window.
  void SetFileName(const QString& name);

  bool SaveMode() const override { return saveMode_; }
  FileViewStyle ViewStyle() const override { return viewStyle_; }

  // Shows the file window modally; true when the user confirmed a file, and then
  // FileName holds its full path.
  bool Execute();
  // The window while Execute runs, else null.
  LqOpenDlgForm* Form() const;

  // Shows a file error (a new folder that cannot be made); a critical message box
  // captioned with the application name unless replaced.
  void SetErrorPresenter(std::function<void(const QString& text)> show) {
    showError_ = std::move(show);
  }
  // Asks before an existing file is replaced (with OverwritePromt); a yes/no message box
  // unless replaced.
  void SetOverwriteQuestion(std::function<bool(const QString& question)> ask) {
    askOverwrite_ = std::move(ask);
  }
  // Shows the properties of a listed item (Alt+Enter); a skinned properties window
  // unless replaced.
  void SetPropertiesPresenter(std::function<void(const QString& path)> show) {
    showProperties_ = std::move(show);
  }

 signals:
  void folderChanged();
  void shown();
  void closed();

 protected:
  LqSkinOpenDialog(bool saveMode, QObject* parent);

 private:
  // What the file window asks of the component.
  FileDialogSettings& Settings() override { return *this; }
  void TakeAnswer(const QString& fileName) override { FileName_ = fileName; }
  void KeepViewStyle(FileViewStyle style) override { viewStyle_ = style; }
  void FolderChanged() override { emit folderChanged(); }
  void ShowError(const QString& text) override {
    if (showError_) showError_(text);
  }
  bool AskOverwrite(const QString& question) override;
  void ShowProperties(const QString& path) override {
    if (showProperties_) showProperties_(path);
  }

  std::function<void(const QString&)> showError_;
  std::function<bool(const QString&)> askOverwrite_;
  std::function<void(const QString&)> showProperties_;
  bool saveMode_ = false;
  QString FileName_;
  FileViewStyle viewStyle_ = FileViewStyle::List;
  QPointer<LqOpenDlgForm> form_;
};

class LqSkinSaveDialog : public LqSkinOpenDialog {
 public:
  explicit LqSkinSaveDialog(QObject* parent = nullptr);
};

}  // namespace lq
