#include "skin/dialogs/select_dir_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>

#include "skin/controls/edit.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_panel.h"
#include "skin/dialogs/dialog_frame.h"
#include "skin/dialogs/dialog_texts.h"
#include "skin/dialogs/dir_tree_view.h"
#include "skin/dialogs/modal_execute.h"

namespace lq {

namespace {

constexpr int kBottomHeight = 80;

// `path` or the nearest folder above it that is there; empty when none is.
QString NearestFolder(const QString& path) {
  if (path.isEmpty()) return {};
  QString folder = QDir::cleanPath(QDir::fromNativeSeparators(path));
  while (!QFileInfo(folder).isDir()) {
    const QString up = QFileInfo(folder).absolutePath();
    if (up == folder) return {};
    folder = up;
  }
  return folder;
}

}  // namespace

LqSkinSelectDirectoryDialog::LqSkinSelectDirectoryDialog(QObject* parent) : QObject(parent) {}

bool LqSkinSelectDirectoryDialog::Execute() {
  return ExecuteModal(*this, form_);
}

LqSelDirDlgForm::LqSelDirDlgForm(LqSkinSelectDirectoryDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
  setWindowTitle(dialog.Title);
  LqSkinData* skin = dialog.CtrlSkinData;
  frame_ = new DialogFrame(*this, dialog.SkinData, skin,
                           QSize(dialog.DialogMinWidth, dialog.DialogMinHeight));
  QWidget* client = &frame_->Client();

  treePanel_ = new LqSkinPanel(client);
  treePanel_->SetBorderStyle(BevelStyle::Frame);
  treePanel_->SetSkinData(skin);
  tree_ = new LqSkinDirTreeView(treePanel_, skin, dialog.DefaultFont);

  bottom_ = new LqSkinPanel(client);
  bottom_->SetBorderStyle(BevelStyle::None);
  bottom_->SetSkinData(skin);
  pathEdit_ = new LqSkinEdit(bottom_);
  pathEdit_->setObjectName(QStringLiteral("folderPathEdit"));
  pathEdit_->SetSkinData(skin);
  ok_ = new LqSkinButton(bottom_);
  ok_->SetSkinData(skin);
  ok_->SetDefaultFont(dialog.DefaultFont);
  ok_->SetCaption(DialogText(skin, "MSG_BTN_OK", QStringLiteral("确定")));
  ok_->SetDefault(true);
  connect(ok_, &LqSkinButton::clicked, this, [this] { Confirm(); });
  cancel_ = new LqSkinButton(bottom_);
  cancel_->SetSkinData(skin);
  cancel_->SetDefaultFont(dialog.DefaultFont);
  cancel_->SetCaption(DialogText(skin, "MSG_BTN_CANCEL", QStringLiteral("取消")));
  cancel_->Cancel = true;
  connect(cancel_, &LqSkinButton::clicked, this, [this] { reject(); });
  connect(&frame_->Client(), &DialogClient::resized, this, [this] { LayoutControls(); });

  // The path field shows the folder chosen in the tree.
  connect(tree_->Tree()->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { pathEdit_->setText(QDir::toNativeSeparators(SelectedPath())); });

  // Reopen at the last choice; without one at the computer (the file-system root, which
  // lists the mounted volumes), expanded.
  const QString start = NearestFolder(dialog.Directory);
  if (start.isEmpty() || !SelectPath(start)) {
    SelectPath(QStringLiteral("/"));
    tree_->ExpandSelected();
  }
  pathEdit_->setText(QDir::toNativeSeparators(SelectedPath()));

  const int w = dialog.DialogWidth > 0 ? dialog.DialogWidth : 280;
  const int h = dialog.DialogHeight > 0 ? dialog.DialogHeight : 310;
  frame_->SetClientSize(QSize(w, h));
  tree_->setFocus();
}

QTreeView* LqSelDirDlgForm::Tree() const {
  return tree_->Tree();
}

QSize LqSelDirDlgForm::ClientSize() const {
  return frame_->ClientSize();
}

QString LqSelDirDlgForm::SelectedPath() const {
  return tree_->SelectedPath();
}

bool LqSelDirDlgForm::SelectPath(const QString& path) {
  return tree_->SelectPath(path);
}

void LqSelDirDlgForm::Confirm() {
  const QString typed = pathEdit_->text().trimmed();
  const QString path = QDir::cleanPath(QDir::fromNativeSeparators(typed));
  if (!typed.isEmpty() && QFileInfo(path).isDir() && SelectPath(path)) {
    accept();
    return;
  }
  // Not a folder: the field keeps the text, selected, to be put right.
  pathEdit_->setFocus();
  pathEdit_->selectAll();
}

void LqSelDirDlgForm::LayoutControls() {
  const int w = frame_->Client().width(), h = frame_->Client().height();
  treePanel_->SetBounds(QRect(0, 0, w, std::max(0, h - kBottomHeight)));
  tree_->setGeometry(treePanel_->rect().adjusted(2, 2, -2, -2));
  bottom_->SetBounds(QRect(0, h - kBottomHeight, w, kBottomHeight));
  pathEdit_->setGeometry(10, 10, std::max(40, w - 20), 21);
  ok_->SetBounds(QRect(20, 45, 70, 25));
  cancel_->SetBounds(QRect(100, 45, 70, 25));
}

void LqSelDirDlgForm::done(int result) {
  const QSize client = ClientSize();
  dialog_.DialogWidth = client.width();
  dialog_.DialogHeight = client.height();
  if (result == Accepted) dialog_.Directory = SelectedPath();
  QDialog::done(result);
}

}  // namespace lq
