// Entry point of the Qt test executables: one QApplication for all tests.
// Tests run on Qt's offscreen platform unless the environment names another. An executable
// built with LONGTAIL_TEST_SCREEN gets that screen configuration (a size of a real screen)
// where the plain offscreen platform is asked for.
#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef LONGTAIL_TEST_SCREEN
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LONGTAIL_TEST_SCREEN);
#endif
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
