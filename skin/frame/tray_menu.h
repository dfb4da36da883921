#pragma once
// The tray menu of a form's frame: 恢复(&R) restores from the tray, 关闭(&C) closes the
// form. Created once, on the frame's menus.

namespace lq {

class LqLacquerForm;
class LqSkinPopupMenu;

LqSkinPopupMenu* FrameTrayMenu(LqLacquerForm& frame);

}  // namespace lq
