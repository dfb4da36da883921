// The window's source picker: a skinned drop-down panel on the "来源" button, a group box of
// check boxes per market with "all" and "none", whose choice, with the expansion box, is what
// the next run asks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "app/app_test_support.h"
#include "app/gui/source_picker.h"
#include "app/gui/ui_language.h"
#include "harvest/sources/source_registry.h"
#include "skin/controls/check_radio_box.h"
#include "skin/controls/memo.h"
#include "skin/controls/skin_panel.h"

namespace longtail::test {
namespace {

lq::LqSkinCheckRadioBox& SourceBox(MainWindow& f, const std::string& id) {
  return Child<lq::LqSkinCheckRadioBox>(f, ("source-" + id).c_str());
}

std::vector<std::string> CheckedIds(MainWindow& f) {
  std::vector<std::string> ids;
  for (const Source& source : AllSources())
    if (SourceBox(f, source.id).Checked()) ids.push_back(source.id);
  return ids;
}

// The ids of the open sources of `group`.
std::vector<std::string> OpenIds(SourceGroup group) {
  std::vector<std::string> ids;
  for (const Source& source : AllSources())
    if (source.group == group && !source.closed) ids.push_back(source.id);
  return ids;
}

QRect GlobalRect(const QWidget& w) {
  return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// Clicks the button, checks that the panel opens at it inside the screen, and saves the
// window with the panel over it.
void OpenAtButton(MainWindow& f, const char* screenshot) {
  auto& button = Child<QWidget>(f, "sourcesButton");
  auto& panel = Child<QWidget>(f, "sourcesPanel");
  f.activateWindow();
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_TRUE(panel.isVisible());
  const QRect at = GlobalRect(button), shown = panel.geometry();
  EXPECT_EQ(shown.top(), at.bottom() + 1);  // right under the button
  EXPECT_TRUE(shown.left() <= at.right() && shown.right() >= at.left())
      << shown.left() << ".." << shown.right() << " vs " << at.left() << ".." << at.right();
  EXPECT_TRUE(f.screen()->availableGeometry().contains(shown));
  // Every check box shows its caption whole.
  for (auto* box : panel.findChildren<lq::LqSkinCheckRadioBox*>())
    EXPECT_LE(box->CaptionRect().right(), box->width()) << box->Caption().toStdString();
  QImage shot = f.grab().toImage();
  {
    QPainter p(&shot);
    p.drawPixmap(panel.pos() - f.pos(), panel.grab());
  }
  SaveDocScreenshot(shot, screenshot);
}

TEST(SourcePicker, CheckedSourcesAreWhatTheNextRunAsks) {
  DemoWindow w;
  MainWindow& f = *w.window;
  EXPECT_EQ(CheckedIds(f), kClassicSources);
  OpenAtButton(f, "source-picker-zh.png");

  ClickCentre(SourceBox(f, "google"));
  ClickCentre(SourceBox(f, "soso"));
  ClickCentre(SourceBox(f, "baidu-related"));
  ClickCentre(SourceBox(f, "google"));  // the last one stays checked
  EXPECT_EQ(CheckedIds(f), std::vector<std::string>{"google"});

  Child<lq::LqSkinCheckRadioBox>(f, "expandBox").SetChecked(true);
  Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo").SetText(QStringLiteral("手机"));
  f.runPanel().startQuery();
  ASSERT_TRUE(WaitFor([&] { return f.runPanel().run().Counts("google").answered >= 12; }));
  f.runPanel().stopQuery();
  WaitFor([&] { return !f.runPanel().run().Running(); });
  const std::vector<const Source*> asked = f.runPanel().run().ChainSources();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->id, "google");
  // The seed's expanded queries are asked, not listed.
  EXPECT_FALSE(f.lists().results().ContainsExact("手机 a"));
  EXPECT_FALSE(f.lists().results().ContainsExact("手机 z"));
  EXPECT_GT(f.lists().results().Count(), 12);
}

TEST(SourcePicker, GroupButtonsChooseAllOrNoneOfTheirMarket) {
  DemoWindow w;
  MainWindow& f = *w.window;
  ClickCentre(Child<QWidget>(f, "sourcesAll-world"));
  std::vector<std::string> expected = kClassicSources;
  for (const std::string& id : OpenIds(SourceGroup::World)) expected.push_back(id);
  std::vector<std::string> checked = CheckedIds(f);
  std::sort(expected.begin(), expected.end());
  std::sort(checked.begin(), checked.end());
  EXPECT_EQ(checked, expected);

  ClickCentre(Child<QWidget>(f, "sourcesNone-cn"));
  EXPECT_EQ(CheckedIds(f), OpenIds(SourceGroup::World));
  ClickCentre(Child<QWidget>(f, "sourcesAll-cn"));  // the closed soso stays out
  EXPECT_FALSE(SourceBox(f, "soso").Checked());
  EXPECT_TRUE(SourceBox(f, "baidu-sugrec").Checked());
  ClickCentre(Child<QWidget>(f, "sourcesNone-cn"));
  // Nothing else left: the group's first open source stays.
  ClickCentre(Child<QWidget>(f, "sourcesNone-world"));
  EXPECT_EQ(CheckedIds(f), std::vector<std::string>{"google"});
}

// A service that blocks the run says so in the open picker; a closed one says it has closed.
TEST(SourcePicker, ShowsBlockedAndClosedServices) {
  demo::DemoOptions options;
  options.blockAfter = 3;
  options.blockFor = std::chrono::seconds(30);
  DemoWindow w(options);
  MainWindow& f = *w.window;
  ClickCentre(Child<QWidget>(f, "sourcesButton"));
  EXPECT_EQ(SourceBox(f, "baidu-related").Caption(), QStringLiteral("百度（广泛相关时）"));
  Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo").SetText(QStringLiteral("手机"));
  f.runPanel().startQuery();  // the classic pair, soso closed
  EXPECT_TRUE(WaitFor([&] {
    return SourceBox(f, "baidu-related").Caption().endsWith(QStringLiteral("（被拦截）"));
  })) << SourceBox(f, "baidu-related").Caption().toStdString();
  EXPECT_TRUE(SourceBox(f, "soso").Caption().endsWith(QStringLiteral("（已关闭）")));
  EXPECT_EQ(SourceBox(f, "google").Caption(), QStringLiteral("谷歌"));
  f.runPanel().stopQuery();
  WaitFor([&] { return !f.runPanel().run().Running(); });
}

// The English window names the sources in English, in a panel that opens at the button.
TEST(SourcePicker, EnglishWindowShowsEnglishNames) {
  ASSERT_TRUE(UseUiLanguage(UiLanguage::English));
  {
    DemoWindow w;
    MainWindow& f = *w.window;
    Child<lq::LqSkinBorderlessMemo>(f, "seedsMemo").SetText(QStringLiteral("phone"));
    OpenAtButton(f, "source-picker-en.png");
    for (const Source& source : AllSources())
      EXPECT_TRUE(
          SourceBox(f, source.id).Caption().startsWith(QString::fromStdString(source.nameEn)))
          << source.id;
    EXPECT_EQ(SourceBox(f, "soso").Caption(), QStringLiteral("Soso (closed)"));
    EXPECT_EQ(Child<lq::LqSkinGroupBox>(f, "sourcesGroup-world").Caption(),
              QStringLiteral("World"));
  }
  UseUiLanguage(UiLanguage::Chinese);
}

// The keyboard goes through the open panel in reading order, Space checks, Esc closes.
TEST(SourcePicker, KeyboardReadsThePanelInOrder) {
  DemoWindow w;
  MainWindow& f = *w.window;
  auto& panel = Child<QWidget>(f, "sourcesPanel");
  ClickCentre(Child<QWidget>(f, "sourcesButton"));
  ASSERT_TRUE(panel.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &SourceBox(f, "soso"));
  // Down the China column, not on to the registry's next source (google).
  SourceBox(f, "baidu").setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &SourceBox(f, "so360"));
  SourceBox(f, "google").setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(SourceBox(f, "google").Checked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(panel.isVisible());
}

// Without the classic hosts the first start asks 百度联想 and 百度; the picker lists the
// user's own sources in their group.
TEST(SourcePicker, FirstStartChecksBaiduAndListsUserSources) {
  SourceRegistry registry = SourceRegistry::Builtin();
  registry.AddFile(ReadDefinitions(R"({"id": "mine", "name": "My shop", "group": "world",
      "kind": "suggest", "url": "https://shop.example/s?q={phrase}", "read": "$.q[*]"})",
                                   "mine.json"));
  InstallSources(std::move(registry));
  demo::DemoService service({});
  MainWindowSettings settings;
  settings.demoHost = service.hostPort();
  MainWindow f(settings);
  InstallSources(SourceRegistry::Builtin());
  std::vector<std::string> checked;
  for (auto* box : f.findChildren<lq::LqSkinCheckRadioBox*>())
    if (box->objectName().startsWith(QStringLiteral("source-")) && box->Checked())
      checked.push_back(box->objectName().mid(7).toStdString());
  EXPECT_EQ(checked, (std::vector<std::string>{"baidu-related", "baidu"}));
  auto& mine = Child<lq::LqSkinCheckRadioBox>(f, "source-mine");
  EXPECT_EQ(mine.Caption(), QStringLiteral("My shop"));
  EXPECT_EQ(mine.parentWidget(), &Child<QWidget>(f, "sourcesGroup-world"));
  service.stop();
}

// The panel drops from the button toward the window's inside, and stays on the work area.
TEST(SourcePicker, DropDownOpensAtItsButton) {
  const QRect work(0, 0, 1366, 728), window(100, 50, 840, 680);
  const QSize size(420, 330);
  struct Case {
    QRect button;
    QRect expected;
  } cases[] = {
      {{887, 200, 32, 22}, {499, 222, 420, 330}},   // right half: right edges line up
      {{150, 200, 32, 22}, {150, 222, 420, 330}},   // left half: left edges line up
      {{887, 600, 32, 22}, {499, 270, 420, 330}},   // no room below: above it
      {{1350, 200, 32, 22}, {946, 222, 420, 330}},  // past the work area: moved in
  };
  for (const Case& c : cases)
    EXPECT_EQ(DropDownBounds(c.button, size, window, work), c.expected) << c.button.x();
}

}  // namespace
}  // namespace longtail::test
