#include "app/gui/result_search_bar.h"

#include <QEvent>
#include <QTimer>

#include "app/gui/skinned_controls.h"
#include "skin/controls/align_layout.h"
#include "skin/controls/edit.h"
#include "skin/controls/skin_panel.h"

namespace longtail {

namespace {

// Typing pauses at least this long before the list is searched.
constexpr int kTypingPauseMs = 150;
constexpr int kBarHeight = 27;
constexpr int kGap = 4;
constexpr int kButtonWidth = 121;
constexpr int kCountWidth = 104;

}  // namespace

ResultSearchBar::ResultSearchBar(QWidget* group, lq::LqSkinData* skin) : QObject(group) {
  bar_ = Skinned(new lq::LqSkinPanel(group), skin, "panel", "resultSearchBar");
  bar_->SetBorderStyle(lq::BevelStyle::None);
  bar_->resize(group->width(), kBarHeight);
  lq::SetAlign(bar_, lq::DockAlign::Top);
  edit_ = Skinned(new lq::LqSkinEdit(bar_), skin, "edit", "resultSearchEdit");
  edit_->setPlaceholderText(tr("查找（只改变显示，不删除）"));
  edit_->setClearButtonEnabled(false);
  edit_->setToolTip(tr("输入词语，列表只显示包含这些词的长尾词；清空即显示全部"));
  countLabel_ = Label(bar_, skin, "resultShownLabel", QString());
  copyButton_ =
      Button(bar_, skin, "copyShownButton", tr("显示项选入导出列表"), {0, 0, kButtonWidth, 22});
  copyButton_->setToolTip(tr("把列表现在显示的长尾词复制到导出列表"));

  pause_ = new QTimer(this);
  pause_->setObjectName(QStringLiteral("resultSearchTimer"));
  pause_->setSingleShot(true);
  pause_->setInterval(kTypingPauseMs);
  connect(edit_, &QLineEdit::textChanged, pause_, qOverload<>(&QTimer::start));
  connect(pause_, &QTimer::timeout, this, [this] { searchNow(); });
  // Enter searches at once and goes no further (the window has no default button).
  edit_->SetKeyFilter([this](QChar& key) {
    if (key != QChar(13)) return;
    key = QChar();
    searchNow();
  });
  connect(copyButton_, &lq::LqSkinButton::clicked, this,
          Guarded(this, &ResultSearchBar::copyShownRequested));
  bar_->installEventFilter(this);
  layOut();
}

QString ResultSearchBar::text() const {
  return edit_->text();
}

void ResultSearchBar::searchNow() {
  pause_->stop();
  const QString text = edit_->text();
  if (text == searched_) return;
  searched_ = text;
  emit searchChanged(text);
}

void ResultSearchBar::showCounts(bool searching, int shown, int all) {
  countLabel_->SetCaption(searching ? QStringLiteral("%1 / %2").arg(shown).arg(all) : QString());
}

std::vector<QWidget*> ResultSearchBar::focusOrder() const {
  return {edit_, copyButton_};
}

bool ResultSearchBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bar_ && event->type() == QEvent::Resize) layOut();
  return false;
}

// The field takes what the count and the button leave; the button keeps to the right.
void ResultSearchBar::layOut() {
  const int width = bar_->width();
  const int top = (kBarHeight - 22) / 2;
  copyButton_->SetBounds({width - kGap - kButtonWidth, top, kButtonWidth, 22});
  const int countLeft = width - 2 * kGap - kButtonWidth - kCountWidth;
  countLabel_->move(countLeft + kGap, top + 4);
  edit_->setGeometry(kGap, top, std::max(40, countLeft - kGap), 21);
}

}  // namespace longtail
