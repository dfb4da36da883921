// What the user sees: the window at start-up, during a run, with the result list's popup
// menu open, and while a blocking service makes the run pause. The images go to docs/ when
// LONGTAIL_DOCS_SCREENSHOTS is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include "app/app_test_support.h"
#include "skin/controls/edit.h"
#include "skin/controls/memo.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_labels.h"
#include "skin/controls/skin_list_box.h"
#include "skin/frame/menu_engine.h"
#include "skin/frame/menu_frame.h"
#include "skin/frame/popup_menu.h"
#include "skin/frame/popup_window.h"

namespace longtail::test {
namespace {

// Pixels of a widget's area that differ clearly from its most common colour: text and
// lines drawn on a plain face.
int InkPixels(const QImage& image, const QRect& area) {
  const QRgb face = image.pixel(area.topLeft() + QPoint(2, 2));
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qAbs(qGray(image.pixel(x, y)) - qGray(face)) > 60) ++ink;
  return ink;
}

QRect AreaIn(QWidget* form, QWidget* w) {
  return QRect(w->mapTo(form, QPoint(0, 0)), w->size());
}

TEST(MainWindowScreens, StartUpRunAndPopupMenu) {
  demo::DemoOptions options;
  options.delay = std::chrono::milliseconds(2);
  DemoWindow w(options);
  MainWindow& f = *w.window;
  f.show();
  WaitFor([] { return false; }, 100);
  const QImage start = f.grab().toImage();
  SaveDocScreenshot(start, "main-window.png");
  // Captions are drawn: the query button and the filter button carry dark text.
  EXPECT_GT(InkPixels(start, AreaIn(&f, &Child<QWidget>(f, "queryButton")).adjusted(8, 4, -8, -4)),
            20);
  EXPECT_GT(InkPixels(start, AreaIn(&f, &Child<QWidget>(f, "filterButton")).adjusted(8, 4, -8, -4)),
            200);

  Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo").SetText(QStringLiteral("手机\nqq\n电脑"));
  f.runPanel().startQuery();
  ASSERT_TRUE(WaitFor([&] { return f.lists().results().Count() >= 300; }));
  f.runPanel().stopQuery();
  WaitFor([&] { return !f.runPanel().run().Running(); });
  WaitFor([] { return false; }, 600);  // a count refresh
  for (int i : {3, 5, 6, 9}) f.lists().results().SetSelected(i, true);
  f.lists().results().SetItemIndex(9);
  f.lists().copySelectedToExport();
  WaitFor([] { return false; }, 600);
  const QImage running = f.grab().toImage();
  auto& resultList = Child<QWidget>(f, "resultList");
  SaveDocScreenshot(running, "main-window-run.png");
  EXPECT_GT(InkPixels(running, AreaIn(&f, &resultList).adjusted(4, 4, -24, -4)), 500);

  const QPoint at = resultList.mapToGlobal(QPoint(120, 90));
  f.activateWindow();
  auto& menu = Child<lq::LqSkinPopupMenu>(f, "resultMenu");
  menu.Popup(at.x(), at.y());
  lq::FrameMenus* menus = menu.FindFrame();
  ASSERT_NE(menus, nullptr);
  ASSERT_TRUE(menus->SkinMenu().Visible());
  QWidget* window = menus->SkinMenu().TopWindow();
  ASSERT_NE(window, nullptr);
  QImage withMenu = f.grab().toImage();
  {
    QPainter p(&withMenu);
    p.drawPixmap(window->pos() - f.pos(), window->grab());
  }
  EXPECT_GT(window->height(), 6 * 15);  // six items
  SaveDocScreenshot(withMenu, "main-window-menu.png");
}

// The search over the result list: typing filters what the list shows (after a pause),
// the count says how many of all are shown, and the list itself keeps every phrase.
TEST(MainWindowScreens, SearchInUse) {
  DemoWindow w;
  MainWindow& f = *w.window;
  PhraseList& results = f.lists().results();
  for (const char* stem : {"手机", "qq", "电脑", "手机壳", "QQ空间"})
    for (const char* tail : {"", "推荐", "价格", "论坛", "下载"})
      results.AppendIfAbsent(std::string(stem) + tail);
  auto& search = Child<lq::LqSkinEdit>(f, "resultSearchEdit");
  search.setFocus();
  QTest::keyClicks(&search, QStringLiteral("qq"));
  EXPECT_EQ(f.lists().resultView().Count(), 25) << "not before the typing pauses";
  ASSERT_TRUE(WaitFor([&] { return f.lists().resultView().Count() == 10; }, 2000));
  EXPECT_EQ(results.Count(), 25);
  auto& shown = Child<lq::LqSkinStdLabel>(f, "resultShownLabel");
  EXPECT_EQ(shown.Caption(), QStringLiteral("10 / 25"));
  WaitFor([] { return false; }, 300);
  const QImage image = f.grab().toImage();
  SaveDocScreenshot(image, "main-window-search.png");
  // The field, the count and the button are drawn inside the result group.
  const QRect group = AreaIn(&f, &Child<QWidget>(f, "resultGroup"));
  for (const char* part : {"resultSearchEdit", "resultShownLabel", "copyShownButton"})
    EXPECT_TRUE(group.contains(AreaIn(&f, &Child<QWidget>(f, part)))) << part;
  EXPECT_GT(
      InkPixels(image, AreaIn(&f, &Child<QWidget>(f, "copyShownButton")).adjusted(6, 4, -6, -4)),
      50);
}

// A service that starts asking for a human check: the run keeps what it found, says which
// service pauses and for how long, and Stop then ends the run at once.
TEST(MainWindowScreens, BlockedPause) {
  demo::DemoOptions options;
  options.blockAfter = 40;
  options.blockFor = std::chrono::seconds(30);
  DemoWindow w(options);
  MainWindow& f = *w.window;
  auto& status = Child<lq::LqSkinStatusPanel>(f, "statusPanel");
  Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo").SetText(QStringLiteral("手机"));
  f.runPanel().startQuery();
  ASSERT_TRUE(WaitFor([&] { return status.Caption().contains(QStringLiteral("暂停")); }))
      << status.Caption().toStdString();
  EXPECT_TRUE(status.Caption().contains(QStringLiteral("暂停 30 秒：")))
      << status.Caption().toStdString();
  const int found = f.lists().results().Count();
  EXPECT_GT(found, 0);
  WaitFor([] { return false; }, 600);  // a count refresh
  SaveDocScreenshot(f.grab().toImage(), "main-window-blocked.png");
  // Nothing of the verification page became a phrase.
  for (const std::string& phrase : f.lists().results().Items())
    EXPECT_EQ(phrase.find('<'), std::string::npos) << phrase;
  f.runPanel().stopQuery();
  EXPECT_TRUE(WaitFor([&] { return !f.runPanel().run().Running(); }, 6000));
}

}  // namespace
}  // namespace longtail::test
