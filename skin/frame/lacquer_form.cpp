#include "skin/frame/lacquer_form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "skin/controls/skin_client.h"
#include "skin/data/skin_data.h"
#include "skin/frame/frame_colors.h"
#include "skin/qt/bridge.h"

namespace lq {

LqLacquerForm::LqLacquerForm(QWidget* form)
    : QObject(form),
      context_(form),
      objects_(context_, *this),
      states_(context_),
      painter_(context_, objects_, states_),
      mouse_(context_, objects_, painter_, states_, *this),
      sizing_(context_, states_) {
  Q_ASSERT(form);
  FrameOptions& o = context_.options;
  o.DefCaptionFont = QFont("Arial");
  o.DefCaptionFont.setBold(true);
  o.DefCaptionFont.setPixelSize(14);
  o.DefInActiveCaptionFont = o.DefCaptionFont;
  o.DefCaptionFontColor = FrameSysColor(18);
  o.DefInActiveCaptionFontColor = FrameSysColor(16);

  // The parts' news reaches the form's users and the other parts.
  connect(&states_, &FrameWindowStates::minimized, this, &LqLacquerForm::minimized);
  connect(&states_, &FrameWindowStates::restored, this, &LqLacquerForm::restored);
  connect(&states_, &FrameWindowStates::maximized, this, &LqLacquerForm::maximized);
  connect(&states_, &FrameWindowStates::rollUpStateChanged, this,
          &LqLacquerForm::rollUpStateChanged);
  connect(&states_, &FrameWindowStates::stateChanged, this, [this] { mouse_.ClearMouseState(); });
  connect(&states_, &FrameWindowStates::relayoutNeeded, this, [this] { painter_.FollowSize(); });
  connect(&states_, &FrameWindowStates::hoverPollingNeeded, this,
          [this] { mouse_.StartPolling(); });

  form->setMouseTracking(true);
  form->setAutoFillBackground(false);
  form->installEventFilter(this);
  // Alt+Space opens the frame's system menu instead of the platform's.
  auto* altSpace = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), form);
  altSpace->setContext(Qt::WindowShortcut);
  connect(altSpace, &QShortcut::activated, this,
          [this] { HandleShortCut(Qt::Key_Space, Qt::AltModifier); });
  ApplyWindowFlags();
  context_.width = form->width();
  context_.height = form->height();
  const FrameInsets in = Insets();
  form->setContentsMargins(in.left, in.top, in.right, in.bottom);
}

LqLacquerForm::~LqLacquerForm() {
  mouse_.StopPolling();
  objects_.StopTimers();
  objects_.Clear();
  if (context_.form) context_.form->removeEventFilter(this);
}

LqLacquerForm* LqLacquerForm::FindFrame(const QWidget* form) {
  if (!form) return nullptr;
  return form->findChild<LqLacquerForm*>(QString(), Qt::FindDirectChildrenOnly);
}

void LqLacquerForm::SetApplicationMainForm(QWidget* form) {
  FrameWindowStates::SetApplicationMainForm(form);
}

// --- skin -------------------------------------------------------------------------------

void LqLacquerForm::SetSkinData(LqSkinData* data) {
  context_.skinData = data;
  if (data) context_.skinnable = data->SkinnableForm();
  if (data && !data->Empty)
    context_.skin = FrameSkinFromSkinData(*data);
  else
    context_.skin.reset();
  ApplySkin();
}

void LqLacquerForm::SetFrameSkin(std::optional<FrameSkin> skin) {
  context_.skin = std::move(skin);
  ApplySkin();
}

void LqLacquerForm::SetSkinnable(bool on) {
  if (on == context_.skinnable) return;
  QWidget* form = context_.form;
  const bool wasMaximized =
      context_.skinnable ? states_.State() == FrameState::Maximized : form->isMaximized();
  const bool wasVisible = form->isVisible();
  if (wasMaximized) {
    if (context_.skinnable)
      states_.SetState(FrameState::Normal);
    else
      form->showNormal();
  }
  context_.skinnable = on;
  ApplySkin();
  ApplyFormControlsSkin(form, nullptr);
  if (wasMaximized) {
    if (context_.skinnable)
      states_.SetState(FrameState::Maximized);
    else
      form->showMaximized();
  }
  if (wasVisible && !form->isVisible()) form->show();
  form->update();
}

void LqLacquerForm::ApplySkin() {
  QWidget* form = context_.form;
  objects_.ForgetHot();
  context_.skinReady = context_.skin.has_value() && !context_.skin->main.empty();
  if (context_.skinReady && context_.skinnable) {
    objects_.Create();
  } else {
    objects_.Clear();
    context_.width = form->width();
    context_.height = form->height();
    painter_.UpdateRegion();
  }
  ApplyWindowFlags();
  states_.EnforceMinimumSize();
  if (states_.RolledUp() || states_.State() == FrameState::Minimized) {
    Rect b = states_.Bounds();
    b.bottom = b.top + states_.MinHeight();
    if (states_.State() == FrameState::Minimized) b.right = b.left + states_.MinWidth();
    states_.SetBounds(b);
  }
  context_.width = form->width();
  context_.height = form->height();
  if (context_.skinReady) painter_.UpdateFrame();
  form->update();
  UpdateActivation(true);
  mouse_.StartPolling();
  emit skinDataChanged();
  const FrameOptions& o = context_.options;
  if (!states_.RolledUp() && (o.ClientWidth > 0 || o.ClientHeight > 0)) {
    const QRect c = ClientRect();
    SetClientSize(o.ClientWidth > 0 ? o.ClientWidth : c.width(),
                  o.ClientHeight > 0 ? o.ClientHeight : c.height());
  }
}

void LqLacquerForm::SkinBeforeChange(LqSkinData* sender) {
  if (sender != context_.skinData) return;
  context_.changing = true;
  context_.skinReady = false;
  mouse_.StopPolling();
  objects_.StopTimers();
  objects_.Clear();
  if (context_.form) ReleaseFormControlsSkin(context_.form, sender);
  emit aboutToChangeSkinData();
}

void LqLacquerForm::SkinChanged(LqSkinData* sender) {
  context_.changing = false;
  if (sender == context_.skinData) SetSkinData(context_.skinData);
  if (context_.form) ApplyFormControlsSkin(context_.form, sender);
}

void LqLacquerForm::SkinnableChanged(LqSkinData* sender) {
  if (!sender || sender != context_.skinData) return;
  SetSkinnable(sender->SkinnableForm());
}

void LqLacquerForm::SkinNotification(int message, LqSkinData& sender) {
  switch (message) {
    case SKIN_BEFORE_CHANGE:
      SkinBeforeChange(&sender);
      break;
    case SKIN_CHANGED:
      SkinChanged(&sender);
      break;
    case SKIN_AFTER_CHANGE:
      emit skinDataChangeFinished();
      break;
    case SKIN_FORMSKINNABLE_CHANGED:
      SkinnableChanged(&sender);
      break;
    default:
      break;
  }
}

// --- options ------------------------------------------------------------------------------

void LqLacquerForm::SetBorderIcons(LqBorderIcons icons) {
  context_.borderIcons = icons;
  objects_.UpdateVisibility();
  if (context_.skinReady) objects_.Layout(painter_.Metrics());
  ApplyWindowFlags();
  context_.form->update();
}

void LqLacquerForm::SetHideCaptionButtons(bool on) {
  context_.hideCaptionButtons = on;
  SetBorderIcons(context_.borderIcons);
}

void LqLacquerForm::SetShowIcon(bool on) {
  context_.showIcon = on;
  if (context_.skinReady) objects_.Layout(painter_.Metrics());
  context_.form->update();
}

// --- client area and window state ---------------------------------------------------------

void LqLacquerForm::SetClientSize(int width, int height) {
  const FrameInsets in = Insets();
  context_.form->resize(std::max(0, width) + in.left + in.right,
                        std::max(0, height) + in.top + in.bottom);
}

bool LqLacquerForm::IsFormActive() const {
  return context_.form && context_.form->isActiveWindow();
}

void LqLacquerForm::CloseForm() {
  if (context_.form) context_.form->close();
}

QImage LqLacquerForm::RenderWindow() {
  return painter_.Render();
}

// --- platform window ----------------------------------------------------------------------

void LqLacquerForm::ApplyWindowFlags() {
  QWidget* form = context_.form;
  if (!form || !form->isWindow()) return;
  const bool skinnable = context_.skinnable;
  Qt::WindowFlags flags = form->windowFlags();
  Qt::WindowFlags wanted = flags;
  const Qt::WindowFlags platformDecoration =
      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
  if (skinnable) {
    // Qt drops the frameless hint again when decoration hints are combined with it.
    wanted &= ~platformDecoration;
    wanted |= Qt::FramelessWindowHint;
  } else {
    const LqBorderIcons icons = context_.borderIcons;
    wanted &= ~Qt::FramelessWindowHint;
    wanted |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    wanted &= ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint);
    if ((icons & biSystemMenu) && !context_.hideCaptionButtons) wanted |= Qt::WindowSystemMenuHint;
    if (icons & biMinimize) wanted |= Qt::WindowMinimizeButtonHint;
    if (icons & biMaximize) wanted |= Qt::WindowMaximizeButtonHint;
  }
  // Wayland cannot shape a window: draw the shape on a translucent surface instead.
  const bool translucent = skinnable && QGuiApplication::platformName() == "wayland";
  if (form->testAttribute(Qt::WA_TranslucentBackground) != translucent)
    form->setAttribute(Qt::WA_TranslucentBackground, translucent);
  if (wanted != flags) {
    const bool visible = form->isVisible();
    const QRect geometry = form->geometry();
    form->setWindowFlags(wanted);
    form->setGeometry(geometry);
    if (visible) form->show();
  }
  const FrameInsets in = Insets();
  form->setContentsMargins(in.left, in.top, in.right, in.bottom);
}

// --- events ---------------------------------------------------------------------------------

bool LqLacquerForm::eventFilter(QObject* watched, QEvent* event) {
  QWidget* form = context_.form;
  if (watched != form) return false;
  if (sizing_.OnEvent(event)) return true;
  switch (event->type()) {
    case QEvent::Resize:
      painter_.FollowSize();
      states_.RecordNormalBounds();
      break;
    case QEvent::Move:
      states_.RecordNormalBounds();
      break;
    case QEvent::Show:
      states_.OnShowing();
      states_.WatchPlatformState();
      break;
    case QEvent::ActivationChange:
      OnActivationChanged();
      break;
    case QEvent::WindowTitleChange: {
      // Only the frame shows the title.
      QRegion frame(form->rect());
      if (context_.skinnable) frame -= ClientRect();
      form->update(frame);
      break;
    }
    case QEvent::Paint: {
      QPainter p(form);
      painter_.PaintBackground(p);
      painter_.PaintFrame(p);
      break;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return mouse_.OnMouseEvent(static_cast<QMouseEvent*>(event));
    case QEvent::Leave:
      mouse_.OnLeave();
      break;
    case QEvent::CursorChange:
      mouse_.OnCursorChanged();
      break;
    case QEvent::Hide:
      // Not at Close: the form may refuse to close and stay.
      mouse_.StopPolling();
      break;
    default:
      break;
  }
  return false;
}

void LqLacquerForm::OnActivationChanged() {
  mouse_.ClearMouseState();
  objects_.ResetHover();
  context_.form->update();
  UpdateActivation(true);
}

void LqLacquerForm::UpdateActivation(bool animate) {
  const bool active = IsFormActive();
  objects_.UpdateCaptionActivation(active, animate);
  if (active)
    emit activated();
  else
    emit deactivated();
}

// --- what the frame objects ask ---------------------------------------------------------------

FrameStatus LqLacquerForm::Status() const {
  return {states_.State(), states_.RolledUp(), IsFormActive(), context_.showIcon};
}

void LqLacquerForm::Invalidate(const Rect& r) {
  if (context_.form) context_.form->update(QRect(r.left, r.top, r.width(), r.height()));
}

void LqLacquerForm::StartTimer(FrameTimer timer) {
  objects_.StartTimer(timer);
}

void LqLacquerForm::RunCommand(FrameCommand command) {
  switch (command) {
    case FrameCommand::Close:
      CloseForm();
      break;
    case FrameCommand::Maximize:
      states_.SetState(states_.State() == FrameState::Maximized ? FrameState::Normal
                                                                : FrameState::Maximized);
      break;
    case FrameCommand::Minimize:
      if (context_.options.AlwaysMinimizeToTray)
        states_.MinimizeToTray();
      else
        states_.SetState(states_.State() == FrameState::Minimized ? FrameState::Normal
                                                                  : FrameState::Minimized);
      break;
    case FrameCommand::RollUp:
      states_.SetRolledUp(!states_.RolledUp());
      break;
    case FrameCommand::MinimizeToTray:
      states_.MinimizeToTray();
      break;
    case FrameCommand::SysMenu:
    case FrameCommand::Default:
      break;
  }
}

bool LqLacquerForm::PaintCustomCaption(QPainter& painter, const QRect& rect, bool active) const {
  if (!context_.captionPainter) return false;
  context_.captionPainter(painter, rect, active);
  return true;
}

void LqLacquerForm::Raise(const FrameObjectEvent& e) {
  const QString id = QString::fromStdString(e.idName);
  const QRect rect = ToQRect(e.rect);
  switch (e.kind) {
    case FrameObjectEvent::Kind::Entered:
      emit objectEntered(id);
      break;
    case FrameObjectEvent::Kind::Left:
      emit objectLeft(id);
      break;
    case FrameObjectEvent::Kind::Pressed:
      emit objectPressed(id, e.x, e.y, rect, int(e.button));
      break;
    case FrameObjectEvent::Kind::Released:
      emit objectReleased(id, e.x, e.y, rect, int(e.button));
      break;
    case FrameObjectEvent::Kind::MouseMoved:
      emit objectMouseMoved(id, e.x, e.y, rect);
      break;
    case FrameObjectEvent::Kind::PaintUser:
      emit paintUserObject(id, e.painter, rect);
      break;
  }
}

// --- system menu ------------------------------------------------------------------------------

SystemMenuState LqLacquerForm::MenuState() const {
  SystemMenuState s;
  s.minimized = states_.State() == FrameState::Minimized;
  s.maximized = states_.State() == FrameState::Maximized;
  s.rolledUp = states_.RolledUp();
  s.sizeable = context_.options.AlwaysResize || context_.options.Sizeable;
  const LqBorderIcons icons = context_.borderIcons;
  s.minimizeIcon = icons & biMinimize;
  s.maximizeIcon = icons & biMaximize;
  s.rollUpIcon = icons & biRollUp;
  s.minimizeToTrayIcon = icons & biMinimizeToTray;
  return s;
}

void LqLacquerForm::RunSystemMenuItem(const std::string& name) {
  if (name == "LQK_MINITEM") {
    if (context_.options.AlwaysMinimizeToTray)
      states_.MinimizeToTray();
    else
      states_.SetState(FrameState::Minimized);
  } else if (name == "LQK_MAXITEM") {
    states_.SetState(FrameState::Maximized);
  } else if (name == "LQK_RESTORE") {
    if (states_.RolledUpWhenMaximized() ||
        (states_.RolledUp() && states_.State() == FrameState::Normal))
      states_.SetRolledUp(false);
    else
      states_.SetState(FrameState::Normal);
  } else if (name == "LQK_MOVE") {
    sizing_.Start(FrameKeyboardSizing::Mode::Move);
  } else if (name == "LQK_SIZE") {
    sizing_.Start(FrameKeyboardSizing::Mode::Size);
  } else if (name == "LQK_ROLLUP") {
    states_.SetRolledUp(true);
  } else if (name == "LQK_MINTOTRAY") {
    states_.MinimizeToTray();
  } else if (name == "LQK_CLOSE") {
    CloseForm();
  }
}

void LqLacquerForm::ShowSystemMenu(QPoint globalPos) {
  ShowSystemMenuAt(QRect(globalPos, QSize(0, 0)));
}

void LqLacquerForm::ShowSystemMenuAt(const QRect& globalRect) {
  if (!skinMenuOpen_) {
    skinMenuOpen_ = true;
    emit menuOpened();
  }
  emit systemMenuRequested(globalRect);
  // Without a menu engine listening nothing is shown: close the menu mode again.
  if (!isSignalConnected(QMetaMethod::fromSignal(&LqLacquerForm::systemMenuRequested)))
    MenuClosed();
}

void LqLacquerForm::MenuClosed() {
  skinMenuOpen_ = false;
  objects_.MenuClosed();
  emit menuClosed();
}

bool LqLacquerForm::HandleShortCut(int key, Qt::KeyboardModifiers modifiers) {
  if (key != Qt::Key_Space || modifiers != Qt::AltModifier) return false;
  if (LqActiveSkinObject* o = objects_.SystemMenuObject()) {
    const Rect r = o->ObjectRect;
    ShowSystemMenuAt(
        QRect(context_.form->mapToGlobal(QPoint(r.left, r.top)), QSize(r.width(), r.height())));
  }
  return true;  // swallowed also without a system-menu object
}

}  // namespace lq
