#pragma once
// LqLacquerForm: the frame component of a form. It takes the form over for its whole
// life: a frameless top-level window whose border, caption and buttons are drawn from the
// skin (or a plain default frame without one), shaped by the skin's mask. The form's
// content lives in its client rectangle, which the frame keeps to the skin's client area.
//
// The work is done by parts the frame owns: FrameObjectList (caption, buttons and other
// frame objects), FrameWindowStates (minimize, maximize, restore, roll-up, placement),
// FrameMouse (hit testing, moving, sizing, hover), FrameKeyboardSizing (the system
// menu's Move and Size) and FramePainter (geometry, region, painting). The frame ties them to the
// form's events, applies skins, runs the system menu, and raises the signals programs connect to.

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skin/data/skin_notifications.h"
#include "skin/frame/frame_context.h"
#include "skin/frame/frame_host.h"
#include "skin/frame/frame_keyboard_sizing.h"
#include "skin/frame/frame_mouse.h"
#include "skin/frame/frame_object_list.h"
#include "skin/frame/frame_options.h"
#include "skin/frame/frame_painter.h"
#include "skin/frame/frame_skin.h"
#include "skin/frame/frame_window_states.h"
#include "skin/frame/system_menu.h"

class QImage;
class QPainter;
class QWidget;

namespace lq {

class LqSkinData;

class LqLacquerForm : public QObject, public LqSkinReceiver, private FrameHost {
  Q_OBJECT

 public:
  explicit LqLacquerForm(QWidget* form);
  ~LqLacquerForm() override;

  QWidget* Form() const { return context_.form; }
  // The first frame component of a form (menus, dialogs and controls find it this way).
  static LqLacquerForm* FindFrame(const QWidget* form);
  // The application's main form: the one set here, else the oldest form with a frame.
  static void SetApplicationMainForm(QWidget* form);

  // --- skin ---
  void SetSkinData(LqSkinData* data);
  LqSkinData* SkinData() const { return context_.skinData; }
  // Applies a frame skin copy directly (SetSkinData builds one from the component);
  // nullopt means no skin: the default frame.
  void SetFrameSkin(std::optional<FrameSkin> skin);
  const FrameSkin* Skin() const override { return context_.Skin(); }
  bool SkinReady() const { return context_.skinReady; }
  bool Skinnable() const { return context_.skinnable; }
  void SetSkinnable(bool on);
  // Skin-change notifications (the numeric ids of the skin data component).
  void SkinNotification(int message, LqSkinData& sender) override;

  // --- options ---
  FrameOptions& Options() { return context_.options; }
  LqBorderIcons BorderIcons() const { return context_.borderIcons; }
  void SetBorderIcons(LqBorderIcons icons);
  void SetHideCaptionButtons(bool on);
  void SetShowIcon(bool on);
  // Draws the caption instead of the frame: (painter, rectangle, active).
  using CaptionPainter = std::function<void(QPainter&, const QRect&, bool active)>;
  void SetCaptionPainter(CaptionPainter painter) { context_.captionPainter = std::move(painter); }
  // Answers whether the custom (cmdefault) object with this IDName is shown; without an
  // answer such objects stay hidden.
  using CustomObjectVisibility = std::function<bool(const std::string& idName)>;
  void SetCustomObjectVisibility(CustomObjectVisibility visibility) {
    context_.customObjectVisibility = std::move(visibility);
  }

  // --- client area and window state ---
  FrameInsets Insets() const { return context_.Insets(); }
  // Sizes the window so that its client area is width x height.
  void SetClientSize(int width, int height);
  QRect ClientRect() const { return context_.ClientRect(); }
  FrameState GetFrameState() const { return states_.State(); }
  void SetFrameState(FrameState state) { states_.SetState(state); }
  // The bounds a restore returns to (empty while normal).
  Rect NormalBounds() const { return states_.NormalBounds(); }
  bool IsFormActive() const;

  // --- system menu ---
  // The state the system menu's items follow (FillSystemMenu builds them from it).
  SystemMenuState MenuState() const;
  // Runs a system menu item by name: LQK_RESTORE, LQK_MOVE, LQK_SIZE, LQK_MINITEM, ...
  void RunSystemMenuItem(const std::string& name);
  void ShowSystemMenu(QPoint globalPos);
  void ShowSystemMenuAt(const QRect& globalRect);
  // The menu opened from the frame has closed: release the button that opened it.
  void MenuClosed();
  bool SkinMenuOpen() const { return skinMenuOpen_; }
  // Alt+Space: opens the system menu at the first enabled system-menu object.
  bool HandleShortCut(int key, Qt::KeyboardModifiers modifiers);

  // --- the parts ---
  FrameObjectList& Objects() { return objects_; }
  FrameWindowStates& States() { return states_; }
  const FrameWindowStates& States() const { return states_; }
  FrameMouse& Mouse() { return mouse_; }
  FramePainter& Painter() { return painter_; }
  // Draws the whole window (frame and client background) into an image of its size.
  QImage RenderWindow();

 signals:
  // The form became the active window, or stopped being it.
  void activated();
  void deactivated();
  // Window states the frame entered (its own buttons or the window manager's).
  void minimized();
  void restored();
  void maximized();
  void rollUpStateChanged();
  // A skin change: before the old skin is let go, once this frame wears the new one, and
  // after every receiver of the skin data has been told.
  void aboutToChangeSkinData();
  void skinDataChanged();
  void skinDataChangeFinished();
  void minimizedToTray();
  void restoredFromTray();
  // Menu mode of the frame: a menu opened from it, and that menu closed again.
  void menuOpened();
  void menuClosed();
  // The mouse over a frame object, named by its IDName; coordinates are the window's and
  // the button is a MouseButton value.
  void objectEntered(const QString& idName);
  void objectLeft(const QString& idName);
  void objectPressed(const QString& idName, int x, int y, const QRect& objectRect, int button);
  void objectReleased(const QString& idName, int x, int y, const QRect& objectRect, int button);
  void objectMouseMoved(const QString& idName, int x, int y, const QRect& objectRect);
  // A user object is drawn: paint it with `painter`, which lives only during the emission
  // (connect directly).
  void paintUserObject(const QString& idName, QPainter* painter, const QRect& objectRect);
  // The system menu should open with these items at the rectangle (screen coordinates);
  // the menu engine shows it and calls MenuClosed() afterwards.
  void systemMenuRequested(const QRect& globalRect);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // FrameHost: what the frame objects ask of the form.
  FrameStatus Status() const override;
  QWidget& Window() const override { return *context_.form; }
  void Invalidate(const Rect& r) override;
  void StartTimer(FrameTimer timer) override;
  void RunCommand(FrameCommand command) override;
  void OpenSystemMenu(const QRect& global) override { ShowSystemMenuAt(global); }
  bool PaintCustomCaption(QPainter& painter, const QRect& rect, bool active) const override;
  void Raise(const FrameObjectEvent& event) override;

  void ApplySkin();
  void SkinBeforeChange(LqSkinData* sender);
  void SkinChanged(LqSkinData* sender);
  void SkinnableChanged(LqSkinData* sender);
  void ApplyWindowFlags();
  void OnActivationChanged();
  // Tells the caption and the form's users whether the form is active.
  void UpdateActivation(bool animate);
  void CloseForm();

  FrameContext context_;
  FrameObjectList objects_;
  FrameWindowStates states_;
  FramePainter painter_;
  FrameMouse mouse_;
  FrameKeyboardSizing sizing_;
  bool skinMenuOpen_ = false;
};

}  // namespace lq
