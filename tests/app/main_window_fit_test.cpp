// The window on small, scaled and large screens: it never starts larger than the screen's
// free area, and when it grows the options row, the status line and both lists take the
// room, the lists in the share the splitter last left them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include "app/app_test_support.h"
#include "skin/frame/lacquer_form.h"

namespace longtail::test {
namespace {

QRect InWindow(QWidget& window, const char* name) {
  auto& w = Child<QWidget>(window, name);
  return QRect(w.mapTo(&window, QPoint(0, 0)), w.size());
}

void DragSplitter(QWidget& splitter, int dx) {
  const QPointF from = splitter.rect().center();
  QTest::mousePress(&splitter, Qt::LeftButton, {}, from.toPoint());
  QMouseEvent move(QEvent::MouseMove, from + QPointF(dx, 0),
                   splitter.mapToGlobal(from + QPointF(dx, 0)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&splitter, &move);
  QTest::mouseRelease(&splitter, Qt::LeftButton, {}, (from + QPointF(dx, 0)).toPoint());
}

// Some phrases in both lists, for the pictures.
void FillLists(MainWindow& f) {
  for (const char* seed : {"手机", "电脑", "相机"})
    for (const char* tail : {"", "价格", "推荐", "评测", "二手", "维修", "配件", "排行"})
      f.lists().results().Append(std::string(seed) + tail);
  for (const char* phrase : {"手机价格", "电脑推荐", "相机评测"})
    f.lists().exports().Append(phrase);
  // A run or a list command words the counts; the pictures show them as one would.
  f.lists().showResultCount(QStringLiteral("(%1)").arg(f.lists().results().Count()));
  f.lists().showExportCount(QStringLiteral("(%1)").arg(f.lists().exports().Count()));
}

// The pixel size and scale of the screen, as a user would name them: "1366x768-scale1.25".
QString ScreenName(const QScreen& screen) {
  const QSize pixels = screen.geometry().size() * screen.devicePixelRatio();
  return QStringLiteral("%1x%2-scale%3")
      .arg(qRound(pixels.width() / 2.0) * 2)
      .arg(qRound(pixels.height() / 2.0) * 2)
      .arg(screen.devicePixelRatio());
}

// Run on a screen smaller than the window (ctest's app.small_scaled_screen: 1366x768 at
// 125 %): the window fits the free area, and every control of the top rows shows whole.
TEST(MainWindowScreens, FitsASmallScaledScreenWithEveryControlShown) {
  DemoWindow w;
  MainWindow& f = *w.window;
  const QRect area = f.screen()->availableGeometry();
  if (area.height() >= 720) GTEST_SKIP() << "needs a screen lower than the window";
  FillLists(f);
  f.show();
  WaitFor([] { return false; }, 100);
  EXPECT_TRUE(area.contains(f.frameGeometry())) << "caption buttons must stay on the screen";
  for (const char* name :
       {"queryButton", "stopButton", "broadRelevanceBox", "autoSaveFileEdit", "chooseFolderButton",
        "sourcesButton", "statusPanel", "exportButton", "copyShownButton"})
    EXPECT_TRUE(f.rect().contains(InWindow(f, name))) << name;
  EXPECT_GT(InWindow(f, "resultList").height(), 100);
  SaveDocScreenshot(
      f.grab().toImage(),
      QStringLiteral("window-%1.png").arg(ScreenName(*f.screen())).toUtf8().constData());
}

TEST(MainWindowScreens, MaximizedTheOptionsAndStatusStretchAndTheListsKeepTheirShare) {
  DemoWindow w;
  MainWindow& f = *w.window;
  FillLists(f);
  f.show();
  auto& splitter = Child<QWidget>(f, "listSplitter");
  DragSplitter(splitter, -100);  // the result list a little narrower than the export list
  const auto share = [&] {
    return double(InWindow(f, "resultGroup").width()) / InWindow(f, "exportGroup").width();
  };
  const double before = share();
  ASSERT_LT(before, 0.9);
  const QRect panel = InWindow(f, "topPanel");
  const int statusGap = panel.right() - InWindow(f, "statusPanel").right();
  const int sourcesGap = panel.right() - InWindow(f, "sourcesButton").right();

  Child<lq::LqLacquerForm>(f, "frame").SetFrameState(lq::FrameState::Maximized);
  WaitFor([] { return false; }, 100);
  const QRect wide = InWindow(f, "topPanel");
  ASSERT_GT(wide.width(), panel.width() + 500);
  EXPECT_EQ(wide.right() - InWindow(f, "statusPanel").right(), statusGap);
  EXPECT_EQ(wide.right() - InWindow(f, "sourcesButton").right(), sourcesGap);
  EXPECT_GT(InWindow(f, "autoSaveFolderEdit").width(), 215 + 500);
  EXPECT_NEAR(share(), before, 0.01);
  SaveDocScreenshot(f.grab().toImage(), QStringLiteral("window-maximized-%1x%2.png")
                                            .arg(f.screen()->geometry().width())
                                            .arg(f.screen()->geometry().height())
                                            .toUtf8()
                                            .constData());

  // Back to its size, the lists are shared as before.
  Child<lq::LqLacquerForm>(f, "frame").SetFrameState(lq::FrameState::Normal);
  EXPECT_NEAR(share(), before, 0.01);
  EXPECT_EQ(InWindow(f, "topPanel").right() - InWindow(f, "statusPanel").right(), statusGap);
}

}  // namespace
}  // namespace longtail::test
