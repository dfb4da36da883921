#include "skin/frame/frame_object_list.h"

#include <QWidget>

#include "skin/data/resource_str_data.h"
#include "skin/data/skin_data.h"

namespace lq {

namespace {

FrameCommand CommandOf(const LqActiveSkinObject& o) {
  if (auto* s = dynamic_cast<const LqSkinStdButtonObject*>(&o)) return s->command;
  if (auto* a = dynamic_cast<const LqSkinAnimateObject*>(&o)) return a->command;
  return FrameCommand::Default;
}

// Standard buttons, and animate objects that behave as buttons.
bool IsCaptionButton(const LqActiveSkinObject& o) {
  if (dynamic_cast<const LqSkinStdButtonObject*>(&o)) return true;
  auto* a = dynamic_cast<const LqSkinAnimateObject*>(&o);
  return a && a->buttonStyle;
}

const char* DefaultHint(FrameCommand command) {
  switch (command) {
    case FrameCommand::Close:
      return "关闭";
    case FrameCommand::Maximize:
      return "最大化";
    case FrameCommand::Minimize:
      return "最小化";
    case FrameCommand::SysMenu:
      return "系统菜单";
    case FrameCommand::RollUp:
      return "卷起";
    case FrameCommand::MinimizeToTray:
      return "最小化到系统托盘";
    default:
      return nullptr;
  }
}

// The resource string table's hint for a caption button, when the skin data has a table.
const char* HintKey(FrameCommand command) {
  switch (command) {
    case FrameCommand::Close:
      return "CLOSEBUTTON_HINT";
    case FrameCommand::Maximize:
      return "MAXBUTTON_HINT";
    case FrameCommand::Minimize:
      return "MINBUTTON_HINT";
    case FrameCommand::SysMenu:
      return "MENUBUTTON_HINT";
    case FrameCommand::RollUp:
      return "ROLLUPBUTTON_HINT";
    case FrameCommand::MinimizeToTray:
      return "TRAYBUTTON_HINT";
    default:
      return nullptr;
  }
}

std::string HintOf(FrameCommand command, const LqSkinData* skin) {
  const char* builtIn = DefaultHint(command);
  if (!builtIn) return {};
  if (skin && skin->ResourceStrData()) {
    std::string text = skin->ResourceStrData()->GetResStr(HintKey(command));
    if (!text.empty()) return text;
  }
  return builtIn;
}

}  // namespace

FrameObjectList::FrameObjectList(FrameContext& context, FrameHost& host)
    : context_(context), host_(host) {
  morphTimer_.setInterval(25);
  animationTimer_.setInterval(25);
  morphTimer_.callOnTimeout([this] { MorphTick(); });
  animationTimer_.callOnTimeout([this] { AnimationTick(); });
}

void FrameObjectList::Clear() {
  objects_.clear();
  ForgetHot();
}

void FrameObjectList::ForgetHot() {
  hotIndex_ = prevHotIndex_ = capturedIndex_ = -1;
}

void FrameObjectList::Create() {
  Clear();
  if (!context_.skin) return;
  for (const ObjectSpec& def : context_.skin->objects) {
    switch (def.kind) {
      case FrameObjectKind::StdButton:
        objects_.push_back(std::make_unique<LqSkinStdButtonObject>(host_, def, true));
        break;
      case FrameObjectKind::Button:
        objects_.push_back(std::make_unique<LqSkinButtonObject>(host_, def));
        break;
      case FrameObjectKind::Caption:
        objects_.push_back(std::make_unique<LqSkinCaptionObject>(host_, def));
        break;
      case FrameObjectKind::Animate:
        objects_.push_back(std::make_unique<LqSkinAnimateObject>(host_, def));
        break;
      case FrameObjectKind::UserObject:
        objects_.push_back(std::make_unique<LqUserObject>(host_, def));
        break;
    }
  }
  UpdateVisibility();
  for (auto& o : objects_)
    if (std::string h = HintOf(CommandOf(*o), context_.skinData); !h.empty() && IsCaptionButton(*o))
      o->hint = h;
}

void FrameObjectList::CreateDefaultButtons() {
  Clear();
  const std::pair<const char*, FrameCommand> buttons[] = {
      {"closebutton", FrameCommand::Close},     {"maxbutton", FrameCommand::Maximize},
      {"minbutton", FrameCommand::Minimize},    {"rollupbutton", FrameCommand::RollUp},
      {"sysmenubutton", FrameCommand::SysMenu}, {"traybutton", FrameCommand::MinimizeToTray}};
  for (const auto& [name, command] : buttons) {
    ObjectSpec def;
    def.kind = FrameObjectKind::StdButton;
    def.IDName = name;
    def.skinrectinapicture = true;
    def.command = command;
    auto button = std::make_unique<LqSkinStdButtonObject>(host_, def, false);
    button->hint = HintOf(command, context_.skinData);
    objects_.push_back(std::move(button));
  }
  UpdateVisibility();
}

void FrameObjectList::UpdateVisibility() {
  const LqBorderIcons icons = context_.borderIcons;
  const bool hideButtons = context_.hideCaptionButtons;
  for (auto& o : objects_) {
    if (!IsCaptionButton(*o)) continue;
    const FrameCommand command = CommandOf(*o);
    bool enabled = true;  // close and custom buttons are only ever disabled by hiding
    if (hideButtons) {
      enabled = false;
    } else {
      switch (command) {
        case FrameCommand::Maximize:
          enabled = icons & biMaximize;
          break;
        case FrameCommand::Minimize:
          enabled = icons & biMinimize;
          break;
        case FrameCommand::SysMenu:
          enabled = (icons & biSystemMenu) && !context_.options.DisableSystemMenu;
          break;
        case FrameCommand::RollUp:
          enabled = icons & biRollUp;
          break;
        case FrameCommand::MinimizeToTray:
          enabled = icons & biMinimizeToTray;
          break;
        default:
          break;
      }
    }
    o->enabled = enabled;
    if (command == FrameCommand::Default && !hideButtons) {
      o->visible = context_.customObjectVisibility && context_.customObjectVisibility(o->IDName);
    } else {
      // An object painted as part of the frame picture cannot disappear.
      o->visible = o->ownImage ? enabled : true;
    }
  }
}

void FrameObjectList::Layout(const FrameMetrics& metrics) {
  if (!context_.skinReady) return;
  const FrameSkinInfo& info = context_.skin->info;
  for (auto& o : objects_)
    if (!o->ownImage) o->ObjectRect = MapFramePictureRect(info, metrics, o->normalRect);

  const bool useButtonsRect = !metrics.buttons.isEmpty();
  const Rect area = useButtonsRect ? metrics.buttons : metrics.caption;
  if (area.isEmpty()) return;
  const int y = area.top;
  const int offset = metrics.buttonsOffset;

  // Own-image caption buttons in their fixed order, then custom buttons in list order.
  std::vector<LqActiveSkinObject*> row;
  LqActiveSkinObject* sysMenu = nullptr;
  for (FrameCommand command : {FrameCommand::Close, FrameCommand::Maximize, FrameCommand::Minimize,
                               FrameCommand::RollUp, FrameCommand::MinimizeToTray})
    for (auto& o : objects_)
      if (o->visible && o->ownImage && IsCaptionButton(*o) && CommandOf(*o) == command)
        row.push_back(o.get());
  for (auto& o : objects_)
    if (o->visible && o->ownImage && IsCaptionButton(*o) && CommandOf(*o) == FrameCommand::Default)
      row.push_back(o.get());
  for (auto& o : objects_)
    if (o->visible && o->ownImage && IsCaptionButton(*o) &&
        CommandOf(*o) == FrameCommand::SysMenu) {
      sysMenu = o.get();
      break;
    }
  LqActiveSkinObject* caption = FirstCaption();
  const bool showIcon = context_.showIcon;
  auto sizeOf = [showIcon](LqActiveSkinObject* o) {
    if (showIcon && CommandOf(*o) == FrameCommand::SysMenu) return std::pair{16, 16};
    return std::pair{o->normalRect.width(), o->normalRect.height()};
  };

  if (!metrics.buttonsInLeft) {
    int x = area.right;
    for (LqActiveSkinObject* o : row) {
      const auto [w, h] = sizeOf(o);
      o->ObjectRect = {x - w, y, x, y + h};
      x -= w + offset;
    }
    if (!useButtonsRect && caption) caption->ObjectRect.right = x + offset;
    if (sysMenu) {
      const auto [w, h] = sizeOf(sysMenu);
      const Rect& c = metrics.caption;
      const int left = c.left;
      const int t = c.top + c.height() / 2 - h / 2;
      sysMenu->ObjectRect = {left, t, left + w, t + h};
      if (caption) caption->ObjectRect.left = left + w;
    }
  } else {
    int x = area.left;
    if (!useButtonsRect && sysMenu) row.push_back(sysMenu);
    for (LqActiveSkinObject* o : row) {
      const auto [w, h] = sizeOf(o);
      o->ObjectRect = {x, y, x + w, y + h};
      x += w + offset;
    }
    if (!useButtonsRect && caption) caption->ObjectRect.left = x + offset;
  }
}

Rect FrameObjectList::LayoutDefault(int w) {
  if (objects_.empty()) CreateDefaultButtons();
  const int ch = kDefaultCaptionHeight;
  const int bs = kDefaultButtonSize;
  Rect caption{3, 3, w - 3, ch};
  int x = w - 3;
  for (FrameCommand command : {FrameCommand::Close, FrameCommand::Maximize, FrameCommand::Minimize,
                               FrameCommand::RollUp, FrameCommand::MinimizeToTray}) {
    for (auto& o : objects_) {
      auto* b = dynamic_cast<LqSkinStdButtonObject*>(o.get());
      if (!b || b->command != command || !b->visible) continue;
      b->ObjectRect = {x - bs, 4, x, 4 + bs};
      x -= bs;
    }
  }
  caption.right = x;
  for (auto& o : objects_) {
    auto* b = dynamic_cast<LqSkinStdButtonObject*>(o.get());
    if (!b || b->command != FrameCommand::SysMenu || !b->visible) continue;
    const int size = context_.showIcon ? 16 : bs;
    b->ObjectRect = {3, 4, 3 + size, 4 + size};
    caption.left = 3 + size;
  }
  return caption;
}

LqActiveSkinObject* FrameObjectList::Find(const std::string& idName) const {
  for (const auto& o : objects_)
    if (o->IDName == idName) return o.get();
  return nullptr;
}

LqSkinCaptionObject* FrameObjectList::FirstCaption() const {
  for (const auto& o : objects_)
    if (o->Kind() == FrameObjectKind::Caption) return static_cast<LqSkinCaptionObject*>(o.get());
  return nullptr;
}

LqActiveSkinObject* FrameObjectList::SystemMenuObject() const {
  for (const auto& o : objects_)
    if (CommandOf(*o) == FrameCommand::SysMenu && o->enabled) return o.get();
  return nullptr;
}

// --- the mouse ----------------------------------------------------------------------------

void FrameObjectList::TestHot(int x, int y, bool activate) {
  if (!host_.Status().active || objects_.empty()) return;
  prevHotIndex_ = hotIndex_;
  int found = -1;
  for (int i = 0; i < int(objects_.size()); ++i) {
    const auto& o = objects_[i];
    if (o->enabled && o->visible && o->ObjectRect.contains(x, y)) {
      found = i;
      break;
    }
  }
  hotIndex_ = (activate && found != -1) ? found : -1;
  if (capturedIndex_ != -1 && capturedIndex_ != found) hotIndex_ = -1;
  if (hotIndex_ >= int(objects_.size())) hotIndex_ = -1;
  if (hotIndex_ == prevHotIndex_) return;
  if (prevHotIndex_ >= 0 && prevHotIndex_ < int(objects_.size())) {
    LqActiveSkinObject* prev = objects_[prevHotIndex_].get();
    if (prev->enabled && prev->visible) prev->MouseLeave();
  }
  if (hotIndex_ >= 0) {
    LqActiveSkinObject* hot = objects_[hotIndex_].get();
    if (hot->enabled && hot->visible) hot->MouseEnter();
  }
}

void FrameObjectList::Press(MouseButton button, int x, int y) {
  if (hotIndex_ < 0 || hotIndex_ >= int(objects_.size())) return;
  capturedIndex_ = hotIndex_;
  objects_[hotIndex_]->MouseDown(x, y, button);
}

void FrameObjectList::Release(MouseButton button, int x, int y) {
  if (capturedIndex_ < 0 || capturedIndex_ >= int(objects_.size())) return;
  LqActiveSkinObject* object = objects_[capturedIndex_].get();
  capturedIndex_ = -1;
  object->MouseUp(x, y, button);
}

void FrameObjectList::MoveCaptured(int x, int y) {
  if (capturedIndex_ != -1) objects_[capturedIndex_]->MouseMove(x, y);
}

void FrameObjectList::MoveHot(int x, int y) {
  if (hotIndex_ != -1) objects_[hotIndex_]->MouseMove(x, y);
}

void FrameObjectList::DoubleClickHot() {
  if (hotIndex_ != -1) objects_[hotIndex_]->DblClick();
}

void FrameObjectList::ReleaseCapture() {
  if (capturedIndex_ >= 0 && capturedIndex_ < int(objects_.size())) {
    LqActiveSkinObject* o = objects_[capturedIndex_].get();
    if (auto* b = dynamic_cast<LqSkinButtonObject*>(o); b && b->down && !b->menuOpen) {
      b->down = false;
      host_.Invalidate(b->ObjectRect);
    }
  }
  capturedIndex_ = -1;
}

void FrameObjectList::ResetHover() {
  for (auto& o : objects_)
    if (o->Kind() != FrameObjectKind::Caption) o->ResetHover();
}

void FrameObjectList::MenuClosed() {
  for (auto& o : objects_) {
    if (auto* b = dynamic_cast<LqSkinButtonObject*>(o.get()); b && b->down && b->hasMenu) {
      b->MenuClosed();
      break;
    }
    if (auto* a = dynamic_cast<LqSkinAnimateObject*>(o.get()); a && a->menuOpen) {
      a->MenuClosed();
      break;
    }
  }
}

void FrameObjectList::UpdateCaptionActivation(bool active, bool animate) {
  for (auto& o : objects_) {
    if (o->Kind() != FrameObjectKind::Caption || o->active == active) continue;
    auto* caption = static_cast<LqSkinCaptionObject*>(o.get());
    caption->active = active;
    if (animate) {
      if (caption->HasAnimation()) {
        caption->StartActivationAnimation();
        StartTimer(FrameTimer::Animation);
      }
      host_.Window().update();
      if (caption->MorphInEffect()) StartTimer(FrameTimer::Morph);
    } else if (caption->MorphInEffect()) {
      caption->morphFactor = active ? 1 : 0;
    }
    break;
  }
}

// --- timers -------------------------------------------------------------------------------

void FrameObjectList::StartTimer(FrameTimer timer) {
  QTimer& t = timer == FrameTimer::Morph ? morphTimer_ : animationTimer_;
  if (!t.isActive()) t.start();
}

void FrameObjectList::StopTimers() {
  morphTimer_.stop();
  animationTimer_.stop();
}

void FrameObjectList::MorphTick() {
  bool stepped = false;
  for (auto& o : objects_)
    if (o->MorphStep()) stepped = true;
  if (!stepped) morphTimer_.stop();
}

void FrameObjectList::AnimationTick() {
  bool stepped = false;
  for (auto& o : objects_) {
    if (auto* c = dynamic_cast<LqSkinCaptionObject*>(o.get()))
      stepped = c->AnimationStep() || stepped;
    else if (auto* a = dynamic_cast<LqSkinAnimateObject*>(o.get()))
      stepped = a->AnimationStep() || stepped;
  }
  if (!stepped) animationTimer_.stop();
}

}  // namespace lq
