#include "skin/frame/system_menu.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

QStringList Captions(const MenuItem& root) {
  QStringList out;
  for (int i = 0; i < root.Count(); ++i) out << root.Item(i)->Caption;
  return out;
}

QStringList U(std::initializer_list<const char*> texts) {
  QStringList out;
  for (const char* t : texts) out << QString::fromUtf8(t);
  return out;
}

SystemMenuState MainWindow() {
  SystemMenuState s;
  s.minimizeIcon = s.maximizeIcon = true;  // [biMinimize, biMaximize]
  s.sizeable = true;
  return s;
}

QList<bool> EnabledOf(const MenuItem& root) {
  QList<bool> out;
  for (int i = 0; i < root.Count(); ++i) out << root.Item(i)->Enabled;
  return out;
}

TEST(SystemMenu, MainWindowItemsInEachWindowState) {
  MenuItem root;
  SystemMenuState s = MainWindow();
  FillSystemMenu(root, s, {});
  EXPECT_EQ(Captions(root),
            U({"恢复(&R)", "移动(&M)", "大小(&S)", "最小化(&N)", "最大化(&X)", "-", "关闭(&C)"}));
  // Restore waits for a state to restore from.
  EXPECT_EQ(EnabledOf(root), (QList<bool>{false, true, true, true, true, true, true}));
  EXPECT_EQ(root.Item(6)->ShortCut, "Alt+F4");
  EXPECT_EQ(root.Item(6)->Name, "LQK_CLOSE");
  EXPECT_EQ(root.Item(1)->Name, "LQK_MOVE");
  s.maximized = true;
  FillSystemMenu(root, s, {});
  EXPECT_EQ(Captions(root), U({"恢复(&R)", "移动(&M)", "大小(&S)", "最小化(&N)", "-", "关闭(&C)"}));
  EXPECT_EQ(EnabledOf(root), (QList<bool>{true, false, false, true, true, true}));
  s.maximized = false;
  s.minimized = true;
  FillSystemMenu(root, s, {});
  EXPECT_EQ(Captions(root), U({"恢复(&R)", "移动(&M)", "大小(&S)", "最大化(&X)", "-", "关闭(&C)"}));
  EXPECT_EQ(EnabledOf(root), (QList<bool>{true, true, false, true, true, true}));
}

TEST(SystemMenu, EditorWindowWithoutBorderIconsHasMoveAndClose) {
  MenuItem root;
  FillSystemMenu(root, SystemMenuState{}, {});
  EXPECT_EQ(Captions(root), U({"移动(&M)", "-", "关闭(&C)"}));
}

TEST(SystemMenu, RollUpAndTrayItemsFollowTheirIconsAndState) {
  MenuItem root;
  SystemMenuState s;
  s.rollUpIcon = s.minimizeToTrayIcon = true;
  FillSystemMenu(root, s, {});
  EXPECT_EQ(Captions(root), U({"移动(&M)", "卷起(&L)", "最小化到系统托盘(&T)", "-", "关闭(&C)"}));
  s.rolledUp = true;
  s.mdiChild = true;
  FillSystemMenu(root, s, {});
  EXPECT_EQ(Captions(root), U({"恢复(&R)", "移动(&M)", "最小化到系统托盘(&T)", "-", "关闭(&C)"}));
  EXPECT_EQ(root.Item(4)->ShortCut, "Ctrl+F4");
}

TEST(SystemMenu, ItemsRunTheirCommandsAndCaptionsComeFromTheStringTable) {
  MenuItem root;
  std::vector<std::string> ran;
  SystemMenuCommands run;
  run.move = [&] { ran.push_back("move"); };
  run.minimize = [&] { ran.push_back("min"); };
  run.maximize = [&] { ran.push_back("max"); };
  run.close = [&] { ran.push_back("close"); };
  const MenuStringLookup english = [](const QString& key) {
    if (key == "MI_MINCAPTION") return QStringLiteral("Mi&nimize");
    return key == "MI_MOVECAPTION" ? QStringLiteral("&Move") : QString();
  };
  FillSystemMenu(root, MainWindow(), run, english);
  EXPECT_EQ(root.Item(1)->Caption, "&Move");
  EXPECT_EQ(root.Item(3)->Caption, "Mi&nimize");
  EXPECT_EQ(root.Item(4)->Caption, QString::fromUtf8("最大化(&X)"));
  for (int i = 0; i < root.Count(); ++i) root.Item(i)->Click();
  EXPECT_EQ(ran, (std::vector<std::string>{"move", "min", "max", "close"}));
}

TEST(SystemMenu, DevelopersMenuGetsDefaultItemsOnceAtTopAndCloseAtEnd) {
  MenuItem root;
  root.Add("Custom");
  SystemMenuState s = MainWindow();
  s.maximized = true;
  MergeDefaultSystemMenu(root, s, {});
  MergeDefaultSystemMenu(root, s, {});  // a second showing does not duplicate them
  EXPECT_EQ(Captions(root),
            U({"恢复(&R)", "移动(&M)", "大小(&S)", "最小化(&N)", "Custom", "关闭(&C)"}));
}

TEST(SystemMenu, TrayMenuRestoreSeparatorClose) {
  MenuItem root;
  int restored = 0;
  FillTrayMenu(root, false, [&] { ++restored; }, {});
  EXPECT_EQ(Captions(root), U({"恢复(&R)", "-", "关闭(&C)"}));
  EXPECT_EQ(root.Item(0)->Name, "TRAY_LQK_RESTORE");
  EXPECT_EQ(root.Item(2)->Name, "TRAY_LQK_CLOSE");
  root.Item(0)->Click();
  EXPECT_EQ(restored, 1);
}

TEST(MenuItems, AcceleratorsAndSeparatorReduction) {
  MenuItem m(QString::fromUtf8("导出为TXT文件(&O)"));
  EXPECT_EQ(m.Accelerator(), QChar('O'));
  EXPECT_EQ(MenuItem("Save && &quit").Accelerator(), QChar('Q'));
  EXPECT_TRUE(MenuItem("A && B").Accelerator().isNull());
  int underline = -2;
  EXPECT_EQ(StripAccelerator("Save && &quit", &underline), "Save & quit");
  EXPECT_EQ(underline, 7);
  MenuItem root;
  for (const char* c : {"-", "A", "-", "-", "B", "-"}) root.Add(c);
  root.Add("C")->Visible = false;
  EXPECT_EQ(ShownChildren(root), (std::vector<int>{1, 2, 4}));
}

}  // namespace
}  // namespace lq
