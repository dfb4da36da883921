#pragma once
// LqSkinMenu: the one menu engine of a frame. It opens a stack of popup windows (the menu,
// then one per open submenu), runs the submenu wait, the keyboard and the closing rules, and
// tells the frame's form and the opening control with LQM_CLOSESKINMENU when it closes.

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "skin/data/geometry.h"
#include "skin/frame/menu_clock.h"
#include "skin/frame/menu_item.h"
#include "skin/frame/menu_skin.h"
#include "skin/frame/menu_window_owner.h"

namespace lq {

class LqSkinPopupWindow;
class LqSkinMenuItem;

class LqSkinMenu : public MenuSettings, public MenuWindowOwner {
 public:
  explicit LqSkinMenu(QWidget* form, std::shared_ptr<longtail::TimerFactory> clock = QtTimers(),
                      std::shared_ptr<CursorProbe> cursor = QtCursorProbe());
  ~LqSkinMenu();
  LqSkinMenu(const LqSkinMenu&) = delete;
  LqSkinMenu& operator=(const LqSkinMenu&) = delete;

  // Settings (MenuSettings), forwarded from the frame's properties.
  const MenuSettings& Settings() const override { return *this; }
  // Work area of the form's monitor; replaceable so placement can be tested at any screen size.
  using WorkAreaSource = std::function<QRect()>;
  void SetWorkAreaSource(WorkAreaSource source) { workAreaSource_ = std::move(source); }

  // Shows items' children at the screen rectangle r (an empty rectangle is a point).
  void Popup(QObject* openingControl, std::shared_ptr<const MenuSkin> skin, bool popupUp,
             MenuItem* items, const QRect& r, int startIndex,
             const MenuImageList* images = nullptr);
  // Called once when the current opening closes (the popup menu component's closed()).
  void SetOnMenuClose(std::function<void()> handler) { onMenuClose_ = std::move(handler); }

  void CloseFrom(int index) override;
  void Hide() override;
  void OpenSubmenu(LqSkinMenuItem* item);
  void ItemHovered(LqSkinPopupWindow* window, LqSkinMenuItem* item) override;
  void ItemClicked(LqSkinPopupWindow* window, LqSkinMenuItem* item) override;
  // Key handling of the top window; the frame's menu mode routes key presses here.
  // Returns true when a menu was open to take the key.
  bool KeyDown(int key, const QString& text);

  bool Visible() const { return visible_; }
  bool FirstPopup() const { return firstPopup_; }
  int WindowCount() const { return int(stack_.size()); }
  LqSkinPopupWindow* Window(int i) const { return stack_[std::size_t(i)]; }
  LqSkinPopupWindow* TopWindow() const { return stack_.empty() ? nullptr : stack_.back(); }
  int IndexOfWindow(const LqSkinPopupWindow* w) const override;
  // The topmost open window whose screen rectangle contains the point, or null.
  LqSkinPopupWindow* WindowAt(const QPoint& global) const override;

  QWidget* Form() const override { return form_; }
  QObject* OpeningControl() const { return openingControl_; }
  QObject* LastOpeningControl() const { return lastOpeningControl_; }
  longtail::TimerFactory& Clock() override { return *clock_; }
  CursorProbe& Cursor() override { return *cursor_; }
  const QRect& WorkArea() const override { return workArea_; }
  const MenuSkin& Skin() const override { return *skin_; }
  const MenuImageList* Images() const override { return images_; }
  bool WaitTimerActive() const { return waitTimer_->isActive(); }
  void StopWait() override;
  // An item lost its highlight: a wait for its submenu ends.
  void ItemDeactivated(const LqSkinMenuItem* item) override;
  LqSkinMenuItem* WaitingItem() const { return waitingItem_; }

 private:
  void OpenWindow(MenuItem* source, LqSkinMenuItem* parentItem, const QRect& r, bool popupUp,
                  bool submenu, int startIndex);
  void WaitTick();
  QRect CurrentWorkArea() const;

  QPointer<QWidget> form_;
  std::shared_ptr<longtail::TimerFactory> clock_;
  std::shared_ptr<CursorProbe> cursor_;
  std::unique_ptr<longtail::PeriodicTimer> waitTimer_;
  LqSkinMenuItem* waitingItem_ = nullptr;
  std::vector<LqSkinPopupWindow*> stack_;
  bool visible_ = false;
  bool firstPopup_ = false;
  QPointer<QObject> openingControl_;
  QPointer<QObject> lastOpeningControl_;
  QRect workArea_;
  std::shared_ptr<const MenuSkin> skin_;
  const MenuImageList* images_ = nullptr;
  std::function<void()> onMenuClose_;
  WorkAreaSource workAreaSource_;
};

}  // namespace lq
