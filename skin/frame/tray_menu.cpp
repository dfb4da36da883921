#include "skin/frame/tray_menu.h"

#include <QPointer>

#include "skin/frame/lacquer_form.h"
#include "skin/frame/menu_frame.h"
#include "skin/frame/menu_frame_link.h"
#include "skin/frame/popup_menu.h"
#include "skin/frame/system_menu.h"

namespace lq {

LqSkinPopupMenu* FrameTrayMenu(LqLacquerForm& frame) {
  FrameMenus* menus = AttachFrameMenus(frame);
  if (!menus) return nullptr;
  if (auto* tray = menus->findChild<LqSkinPopupMenu*>(QStringLiteral("lqTrayMenu"))) return tray;
  auto* tray = new LqSkinPopupMenu(menus);
  tray->setObjectName(QStringLiteral("lqTrayMenu"));
  tray->Frame = menus;
  QPointer<LqLacquerForm> f(&frame);
  FillTrayMenu(
      tray->Items, false,
      [f] {
        if (f) f->States().RestoreFromTray();
      },
      [f] {
        if (f) f->RunSystemMenuItem("LQK_CLOSE");
      },
      FrameMenuStrings(frame));
  return tray;
}

}  // namespace lq
