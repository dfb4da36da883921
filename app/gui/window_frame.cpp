#include "app/gui/window_frame.h"

#include <QScreen>
#include <QWidget>

#include "app/gui/skin_texts.h"
#include "app/gui/ui_language.h"
#include "app/gui/window_placement.h"
#include "skin/embedded/embedded_skin.h"
#include "skin/frame/lacquer_form.h"
#include "skin/frame/menu_frame_link.h"
#include "skin/qt/fonts.h"

namespace longtail {

WindowFrame::WindowFrame(QWidget& window) : window_(window) {
  window.setFont(lq::SkinFont(QStringLiteral("新宋体"), 12, 0));
  form_ = new lq::LqLacquerForm(&window);
  form_->setObjectName(QStringLiteral("frame"));
  form_->SetBorderIcons(lq::biMinimize | lq::biMaximize);
  form_->Options().PositionInMonitor = lq::LqPositionInMonitor::lqpScreenCenter;
  data_.Owner = form_;
  data_.SkinIndex = 0;
  data_.EnableSkinEffects = true;
  // The frame takes its hints and system menu texts from the table as it binds the skin.
  if (CurrentUiLanguage() == UiLanguage::English) {
    texts_ = EnglishSkinTexts();
    data_.SetResourceStrData(texts_.get());
  }
  form_->SetSkinData(&data_);
  // The caption's system menu works from the start, not only after a list's popup menu.
  lq::AttachFrameMenus(*form_);
  const auto stream = lq::EmbeddedSkinStream();
  std::string error;
  // Without a loadable skin every control keeps its default look.
  if (store_.LoadFromCompressedStream(stream.data(), stream.size(), &error))
    data_.SetCompressedStoredSkin(&store_);
}

WindowFrame::~WindowFrame() = default;

void WindowFrame::SetClientSize(int width, int height) {
  form_->Options().ClientWidth = width;
  form_->Options().ClientHeight = height;
  form_->SetClientSize(width, height);
  // On a small or scaled screen the window starts no larger than the screen's free area.
  if (const QScreen* screen = window_.screen())
    window_.resize(window_.size().boundedTo(screen->availableGeometry().size()));
}

void WindowFrame::RestorePlace(const SettingsStore& store) {
  const std::optional<WindowPlacement> placement = LoadPlacement(store);
  if (!placement) return;
  if (const std::optional<QRect> bounds = PlaceOnScreens(*placement, CurrentScreens())) {
    form_->Options().PositionInMonitor = lq::LqPositionInMonitor::lqpDefault;
    window_.setGeometry(*bounds);
    if (placement->maximized) form_->SetFrameState(lq::FrameState::Maximized);
  }
}

void WindowFrame::RememberPlace(SettingsStore& store) const {
  WindowPlacement placement;
  placement.maximized = form_->GetFrameState() == lq::FrameState::Maximized;
  const lq::Rect normal = form_->NormalBounds();
  placement.bounds = placement.maximized && !normal.isEmpty()
                         ? QRect(normal.left, normal.top, normal.width(), normal.height())
                         : window_.geometry();
  if (window_.screen()) placement.screen = window_.screen()->name();
  SavePlacement(store, placement);
}

}  // namespace longtail
