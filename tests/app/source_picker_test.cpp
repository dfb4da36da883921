// The window's source picker: a skinned popup menu of check items on the "来源" button whose
// choice, with the expansion box, is what the next run asks.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "app/app_test_support.h"
#include "harvest/sources/source_registry.h"
#include "skin/controls/check_radio_box.h"
#include "skin/controls/memo.h"
#include "skin/frame/menu_frame.h"
#include "skin/frame/popup_menu.h"
#include "skin/frame/popup_window.h"

namespace longtail::test {
namespace {

TEST(SourcePicker, CheckedSourcesAreWhatTheNextRunAsks) {
  DemoWindow w;
  MainWindow& f = *w.window;
  auto& button = Child<QWidget>(f, "sourcesButton");
  auto& menu = Child<lq::LqSkinPopupMenu>(f, "sourcesMenu");
  const int count = static_cast<int>(AllSources().size());
  EXPECT_EQ(menu.Items.Count(), count);
  EXPECT_TRUE(MenuItemOf(f, "sourcesMenu", "soso").Checked);
  EXPECT_FALSE(MenuItemOf(f, "sourcesMenu", "google").Checked);

  f.activateWindow();
  QTest::mouseClick(&button, Qt::LeftButton);
  lq::FrameMenus* menus = menu.FindFrame();
  ASSERT_NE(menus, nullptr);
  ASSERT_TRUE(menus->SkinMenu().Visible());
  QWidget* popup = menus->SkinMenu().TopWindow();
  ASSERT_NE(popup, nullptr);
  EXPECT_GT(popup->height(), count * 15);
  EXPECT_LE(popup->height(), f.screen()->availableGeometry().height());
  EXPECT_GE(popup->y(), button.mapToGlobal(QPoint(0, button.height())).y() - 1);  // below it
  QImage shot = f.grab().toImage();
  {
    QPainter p(&shot);
    p.drawPixmap(popup->pos() - f.pos(), popup->grab());
  }
  SaveDocScreenshot(shot, "main-window-sources.png");

  MenuItemOf(f, "sourcesMenu", "google").Click();
  MenuItemOf(f, "sourcesMenu", "soso").Click();
  MenuItemOf(f, "sourcesMenu", "baidu-related").Click();
  MenuItemOf(f, "sourcesMenu", "google").Click();  // the last one stays checked
  EXPECT_TRUE(MenuItemOf(f, "sourcesMenu", "google").Checked);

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

// Without the classic hosts the first start asks 百度联想 and 百度; the menu lists the
// user's own sources and says which service has closed.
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
  auto& items = Child<lq::LqSkinPopupMenu>(f, "sourcesMenu").Items;
  for (int i = 0; i < items.Count(); ++i)
    if (items.Item(i)->Checked) checked.push_back(items.Item(i)->Name.toStdString());
  EXPECT_EQ(checked, (std::vector<std::string>{"baidu-related", "baidu"}));
  EXPECT_TRUE(MenuItemOf(f, "sourcesMenu", "soso").Caption.contains(QStringLiteral("已关闭")));
  EXPECT_EQ(MenuItemOf(f, "sourcesMenu", "mine").Caption, QStringLiteral("My shop"));
  service.stop();
}

}  // namespace
}  // namespace longtail::test
