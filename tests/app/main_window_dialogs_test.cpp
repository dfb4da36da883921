// The main window's two dialogs, driven through its buttons: the export button opens the
// skinned save dialog and writes the export list to the typed name in the chosen file
// type's format; the browse button
// opens the skinned directory dialog and puts the chosen folder into the auto-save field.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app_test_support.h"
#include "app/gui/list_commands.h"
#include "skin/controls/edit.h"
#include "skin/controls/header_view.h"
#include "skin/controls/skin_button.h"
#include "skin/dialogs/dialog_combo_boxes.h"
#include "skin/dialogs/dialog_frame.h"
#include "skin/dialogs/file_list_view.h"
#include "skin/dialogs/open_dialog.h"
#include "skin/dialogs/open_dlg_form.h"
#include "skin/dialogs/select_dir_dialog.h"
#include "skin/frame/lacquer_form.h"

namespace longtail {
namespace {

TEST(MainWindowDialogs, ExportButtonWritesTheExportListThroughTheSkinnedSaveDialog) {
  test::DemoWindow w;
  MainWindow& f = *w.window;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Copied from the result list, a phrase keeps its origin after that list is cleared.
  f.lists().results().Append("long");
  f.lists().results().Append("long tail");
  f.lists().results().SetOrigin(1, {SourceTag::Of("baidu"), 1, std::string_view("long")});
  f.lists().results().SetSelected(1, true);
  CopySelectedPhrases(f.lists().results(), f.lists().exports());
  f.lists().results().Clear();
  f.lists().exports().Append("keyword");
  auto& saveDialog = test::Child<lq::LqSkinSaveDialog>(f, "saveDialog");
  saveDialog.InitialDir = dir.path();
  bool skinned = false, headers = false;
  QTimer::singleShot(0, [&] {
    lq::LqOpenDlgForm* form = saveDialog.Form();
    ASSERT_NE(form, nullptr);
    skinned = form->Frame().Frame().SkinReady() && form->FileNameEdit()->IsBound();
    headers = form->FileList()->Header()->SkinDataName() == "button";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("导出到文件"));
    form->FileNameEdit()->setText(QStringLiteral("list"));
    emit form->ConfirmButton()->clicked();
  });
  test::ClickCentre(test::Child<QWidget>(f, "exportButton"));
  EXPECT_TRUE(skinned) << "the dialog wears the window's skin";
  EXPECT_TRUE(headers);
  QFile file(dir.filePath(QStringLiteral("list.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("long tail\r\nkeyword\r\n"));

  // Picking the CSV type writes CSV, and the typed name gets the type's extension.
  QTimer::singleShot(0, [&] {
    lq::LqOpenDlgForm* form = saveDialog.Form();
    ASSERT_NE(form, nullptr);
    lq::LqSkinFilterComboBox* types = form->FilterCombo();
    types->setCurrentIndex(types->findText(QStringLiteral("CSV 文件")));
    types->showPopup();
    test::WaitFor([] { return false; }, 100);
    // The type list opens below the dialog: both go on one picture.
    const QImage dialogImage = form->grab().toImage();
    QImage shot = dialogImage;
    if (QWidget* popup = types->view()->window(); popup && popup->isVisible()) {
      const QPoint at = popup->mapToGlobal(QPoint(0, 0)) - form->mapToGlobal(QPoint(0, 0));
      const QRect both = QRect(QPoint(0, 0), dialogImage.size()).united(QRect(at, popup->size()));
      shot = QImage(both.size(), QImage::Format_RGB32);
      shot.fill(Qt::white);
      QPainter painter(&shot);
      painter.drawImage(-both.topLeft(), dialogImage);
      painter.drawImage(at - both.topLeft(), popup->grab().toImage());
    }
    test::SaveDocScreenshot(shot, "save-dialog-types.png");
    types->hidePopup();
    form->FileNameEdit()->setText(QStringLiteral("rows"));
    emit form->ConfirmButton()->clicked();
  });
  test::ClickCentre(test::Child<QWidget>(f, "exportButton"));
  QFile rows(dir.filePath(QStringLiteral("rows.csv")));
  ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
  EXPECT_EQ(rows.readAll(),
            QByteArray("\xEF\xBB\xBFphrase,source,parent,depth,intent\r\nlong tail,baidu,long,1,"
                       "other\r\nkeyword,,,0,other\r\n"));
}

TEST(MainWindowDialogs, BrowseButtonOpensAtTheAutoSaveFolderAndTakesATypedPath) {
  test::DemoWindow w;
  MainWindow& f = *w.window;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("inner")));
  auto& folderEdit = test::Child<lq::LqSkinEdit>(f, "autoSaveFolderEdit");
  folderEdit.setText(dir.path() + QStringLiteral("/"));
  auto& folderDialog = test::Child<lq::LqSkinSelectDirectoryDialog>(f, "folderDialog");
  auto& browse = test::Child<QWidget>(f, "chooseFolderButton");
  const QString before = folderEdit.text();
  QString openedAt, pathShown;
  QTimer::singleShot(0, [&] {
    lq::LqSelDirDlgForm* form = folderDialog.Form();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Frame().Frame().SkinReady());
    openedAt = form->SelectedPath();
    pathShown = form->PathEdit()->text();
    emit form->CancelButton()->clicked();
  });
  test::ClickCentre(browse);
  EXPECT_EQ(openedAt, dir.path()) << "the dialog opens at the folder in the box";
  EXPECT_EQ(pathShown, dir.path());
  EXPECT_EQ(folderEdit.text(), before) << "cancel leaves the folder";
  // A path typed into the dialog's field and confirmed with Enter; one that is no folder
  // keeps the dialog open.
  bool stayedOpen = false;
  QTimer::singleShot(0, [&] {
    lq::LqSelDirDlgForm* form = folderDialog.Form();
    ASSERT_NE(form, nullptr);
    form->PathEdit()->setText(dir.filePath(QStringLiteral("missing")));
    QTest::keyClick(form->PathEdit(), Qt::Key_Return);
    stayedOpen = form->isVisible();
    form->PathEdit()->setText(dir.filePath(QStringLiteral("inner")));
    QTest::keyClick(form->PathEdit(), Qt::Key_Return);
  });
  test::ClickCentre(browse);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(folderEdit.text(), dir.filePath(QStringLiteral("inner/")));
}

TEST(MainWindowDialogs, TheAutoSaveFolderBoxTakesATypedFolderAndRefusesAMissingOne) {
  test::DemoWindow w;
  MainWindow& f = *w.window;
  QTemporaryDir dir;
  auto& folderEdit = test::Child<lq::LqSkinEdit>(f, "autoSaveFolderEdit");
  auto type = [&](const QString& text) {
    folderEdit.setFocus();
    folderEdit.selectAll();
    QTest::keyClicks(&folderEdit, text);
    QTest::keyClick(&folderEdit, Qt::Key_Return);
  };
  type(dir.path());
  EXPECT_EQ(f.exportAutoSave().autoSaveFolder(), dir.path() + QStringLiteral("/"));
  EXPECT_TRUE(w.errors.empty());
  type(dir.filePath(QStringLiteral("gone")));
  ASSERT_EQ(w.errors.size(), 1u);
  EXPECT_TRUE(w.errors[0].contains(dir.filePath(QStringLiteral("gone"))));
  EXPECT_EQ(folderEdit.text(), dir.path() + QStringLiteral("/")) << "the folder in force shows";
  EXPECT_EQ(f.exportAutoSave().autoSaveFolder(), dir.path() + QStringLiteral("/"));
}

TEST(MainWindowDialogs, DialogsOpenCentredOnTheWindow) {
  test::DemoWindow w;
  MainWindow& f = *w.window;
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.move(f.screen()->availableGeometry().topLeft() + QPoint(20, 10));
  auto& saveDialog = test::Child<lq::LqSkinSaveDialog>(f, "saveDialog");
  QPoint centre;
  QTimer::singleShot(0, [&] {
    ASSERT_NE(saveDialog.Form(), nullptr);
    centre = saveDialog.Form()->frameGeometry().center();
    saveDialog.Form()->reject();
  });
  test::ClickCentre(test::Child<QWidget>(f, "exportButton"));
  EXPECT_LE((centre - f.frameGeometry().center()).manhattanLength(), 4);
}

}  // namespace
}  // namespace longtail
