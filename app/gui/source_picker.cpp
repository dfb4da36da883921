#include "app/gui/source_picker.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "app/gui/skinned_controls.h"
#include "app/gui/ui_language.h"
#include "harvest/run/harvest_run.h"
#include "harvest/sources/source_registry.h"
#include "skin/controls/check_radio_box.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_panel.h"

namespace longtail {

namespace {

constexpr int kPad = 6;           // around and between the group boxes, and inside them
constexpr int kRow = 22;          // one check box, and the row of group buttons
constexpr int kMinGroup = 150;    // a group box with short names still shows its buttons
constexpr int kRefreshMs = 1000;  // how often an open panel reads the run's blocked sources

QString Text(const char* text) {
  return QCoreApplication::translate("longtail::SourcePicker", text);
}

QString SourceCaption(const Source& source, bool english, bool blocked) {
  QString caption = QString::fromStdString(source.Name(english));
  if (source.kind == RequestKind::Related) caption += Text("（广泛相关时）");
  if (source.closed)
    caption += Text("（已关闭）");
  else if (blocked)
    caption += Text("（被拦截）");
  return caption;
}

const char* GroupKey(SourceGroup group) {
  return group == SourceGroup::China ? "cn" : "world";
}

// The width a check box needs to show its caption whole.
int CaptionWidth(lq::LqSkinCheckRadioBox* box) {
  box->resize(2000, kRow);
  return box->CaptionRect().right() + 4;
}

// The width a button needs for its caption.
int ButtonWidth(lq::LqSkinXFormButton* button) {
  return std::max(48, button->fontMetrics().horizontalAdvance(button->Caption()) + 20);
}

}  // namespace

SourcePicker::SourcePicker(QWidget* parent, lq::LqSkinData* data, const QRect& buttonBounds)
    : QObject(parent),
      button_(Skinned(new lq::LqSkinXFormButton(parent), data, "button", "sourcesButton")),
      panel_(new QWidget(parent, Qt::Popup)),
      groups_{{SourceGroup::China}, {SourceGroup::World}} {
  button_->SetCaption(Text("来源"));
  button_->SetBounds(buttonBounds);
  button_->setToolTip(Text("选择要查询的来源"));
  panel_->setObjectName(QStringLiteral("sourcesPanel"));
  // A click on the button while the panel is open only closes it.
  panel_->setAttribute(Qt::WA_NoMouseReplay);
  frame_ = Skinned(new lq::LqSkinPanel(panel_), data, "panel", "sourcesPanelFrame");
  frame_->SetBorderStyle(lq::BevelStyle::Frame);
  // Made group by group, so that Tab goes through the panel in reading order: a group's
  // buttons, then its sources.
  for (Group& group : groups_) {
    BuildGroup(group, frame_, data);
    for (const Source& source : AllSources()) {
      if (source.group != group.group) continue;
      const std::string name = "source-" + source.id;
      auto* box = Skinned(new lq::LqSkinCheckRadioBox(group.box), data, "checkbox", name.c_str());
      box->setToolTip(QString::fromStdString(source.id));
      box->SetChecked(std::find(kDefaultSources.begin(), kDefaultSources.end(), source.id) !=
                      kDefaultSources.end());
      connect(box, &lq::LqSkinCheckRadioBox::clicked, this, [this, box] { BoxClicked(box); });
      entries_.push_back({&source, box});
    }
  }
  // The choice is read in registry order.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.source < b.source;  // the sources lie in one vector
  });
  ShowStates();
  connect(button_, &lq::LqSkinButton::clicked, this, [this] { Open(); });
  // A service may block the run while the panel is open: its caption follows.
  refreshTimer_ = new QTimer(this);
  refreshTimer_->setObjectName(QStringLiteral("sourcesRefreshTimer"));
  refreshTimer_->setInterval(kRefreshMs);
  connect(refreshTimer_, &QTimer::timeout, this, [this] {
    if (!panel_->isVisible())
      refreshTimer_->stop();
    else if (ShowStates())
      Place();
  });
}

void SourcePicker::BuildGroup(Group& group, QWidget* parent, lq::LqSkinData* data) {
  const std::string key = GroupKey(group.group);
  group.box =
      Skinned(new lq::LqSkinGroupBox(parent), data, "groupbox", ("sourcesGroup-" + key).c_str());
  group.box->SetCaptionMode(true);
  group.all =
      Skinned(new lq::LqSkinXFormButton(group.box), data, "button", ("sourcesAll-" + key).c_str());
  group.none =
      Skinned(new lq::LqSkinXFormButton(group.box), data, "button", ("sourcesNone-" + key).c_str());
  const SourceGroup which = group.group;
  connect(group.all, &lq::LqSkinButton::clicked, this, [this, which] { ChooseGroup(which, true); });
  connect(group.none, &lq::LqSkinButton::clicked, this,
          [this, which] { ChooseGroup(which, false); });
}

std::vector<std::string> SourcePicker::Chosen() const {
  std::vector<std::string> ids;
  for (const Entry& entry : entries_)
    if (entry.box->Checked()) ids.push_back(entry.source->id);
  return ids;
}

void SourcePicker::Choose(const std::vector<std::string>& ids) {
  bool any = false;
  for (const std::string& id : ids) any = any || FindSource(id) != nullptr;
  if (!any) return;
  bulk_ = true;
  for (const Entry& entry : entries_)
    entry.box->SetChecked(std::find(ids.begin(), ids.end(), entry.source->id) != ids.end());
  bulk_ = false;
}

void SourcePicker::ChooseGroup(SourceGroup group, bool all) {
  bulk_ = true;
  for (const Entry& entry : entries_) {
    if (entry.source->group != group) continue;
    if (!all)
      entry.box->SetChecked(false);
    else if (!entry.source->closed)
      entry.box->SetChecked(true);
  }
  if (Chosen().empty()) {
    // A run asks at least one source: the group's first open one stays.
    auto kept = std::find_if(entries_.begin(), entries_.end(), [group](const Entry& entry) {
      return entry.source->group == group && !entry.source->closed;
    });
    if (kept == entries_.end())
      kept = std::find_if(entries_.begin(), entries_.end(),
                          [group](const Entry& entry) { return entry.source->group == group; });
    if (kept != entries_.end()) kept->box->SetChecked(true);
  }
  bulk_ = false;
}

void SourcePicker::BoxClicked(lq::LqSkinCheckRadioBox* box) {
  if (bulk_ || box->Checked() || !Chosen().empty()) return;
  // The last checked source stays: a run asks at least one.
  bulk_ = true;
  box->SetChecked(true);
  bulk_ = false;
}

bool SourcePicker::ShowStates() {
  const bool english = CurrentUiLanguage() == UiLanguage::English;
  const std::vector<std::string> blocked = blocked_ ? blocked_() : std::vector<std::string>{};
  bool changed = false;
  for (const Entry& entry : entries_) {
    const bool isBlocked =
        std::find(blocked.begin(), blocked.end(), entry.source->id) != blocked.end();
    const QString caption = SourceCaption(*entry.source, english, isBlocked);
    changed = changed || caption != entry.box->Caption();
    entry.box->SetCaption(caption);
  }
  groups_[0].box->SetCaption(Text("中国"));
  groups_[1].box->SetCaption(Text("国际"));
  for (Group& group : groups_) {
    group.all->SetCaption(Text("全选"));
    group.none->SetCaption(Text("全不选"));
  }
  return changed;
}

QSize SourcePicker::Layout() {
  // The group box's border and caption, measured at a size the skin can fit.
  groups_[0].box->resize(200, 200);
  const QRect inner = groups_[0].box->AlignClientRect();
  const int insetW = 200 - inner.width(), insetH = 200 - inner.height();
  int rows = 0;
  int widths[2] = {kMinGroup, kMinGroup};
  for (int i = 0; i < 2; ++i) {
    const Group& group = groups_[i];
    int count = 0;
    widths[i] = std::max(widths[i], ButtonWidth(group.all) + ButtonWidth(group.none) + 3 * kPad);
    for (const Entry& entry : entries_) {
      if (entry.box->parentWidget() != group.box) continue;
      widths[i] = std::max(widths[i], CaptionWidth(entry.box) + 2 * kPad);
      ++count;
    }
    rows = std::max(rows, count);
  }
  const int groupH = insetH + kPad + kRow + kPad + rows * kRow + kPad;
  int x = kPad;
  for (int i = 0; i < 2; ++i) {
    Group& group = groups_[i];
    const int w = widths[i] + insetW;
    group.box->SetBounds(QRect(x, kPad, w, groupH));
    const QRect client = group.box->AlignClientRect();
    int left = client.left() + kPad;
    for (lq::LqSkinXFormButton* button : {group.all, group.none}) {
      button->SetBounds(QRect(left, client.top() + kPad, ButtonWidth(button), kRow));
      left += ButtonWidth(button) + kPad;
    }
    int y = client.top() + 2 * kPad + kRow;
    for (const Entry& entry : entries_) {
      if (entry.box->parentWidget() != group.box) continue;
      entry.box->SetBounds(QRect(client.left() + kPad, y, client.width() - 2 * kPad, kRow));
      y += kRow;
    }
    x += w + kPad;
  }
  // The frame's border lies around the groups.
  frame_->resize(200, 200);
  const QRect frameInner = frame_->AlignClientRect();
  const QSize size(x + 200 - frameInner.width(), kPad + groupH + kPad + 200 - frameInner.height());
  for (Group& group : groups_) group.box->move(group.box->pos() + frameInner.topLeft());
  frame_->setGeometry(QRect(QPoint(0, 0), size));
  return size;
}

void SourcePicker::Open() {
  ShowStates();
  Place();
  panel_->show();
  panel_->raise();
  if (!entries_.empty()) entries_.front().box->setFocus(Qt::PopupFocusReason);
  refreshTimer_->start();
}

void SourcePicker::Place() {
  const QSize size = Layout();
  QWidget* window = button_->window();
  const QRect button(button_->mapToGlobal(QPoint(0, 0)), button_->size());
  const QRect windowRect(window->mapToGlobal(QPoint(0, 0)), window->size());
  QScreen* screen = window->screen();
  const QRect work = screen ? screen->availableGeometry() : windowRect;
  panel_->setGeometry(DropDownBounds(button, size, windowRect, work));
}

QRect DropDownBounds(const QRect& button, const QSize& size, const QRect& window,
                     const QRect& workArea) {
  const bool rightHalf = button.center().x() > window.center().x();
  int left = rightHalf ? button.right() + 1 - size.width() : button.left();
  int top = button.bottom() + 1;
  const bool fitsBelow = top + size.height() <= workArea.bottom() + 1;
  if (!fitsBelow && button.top() - size.height() >= workArea.top())
    top = button.top() - size.height();
  left = std::clamp(left, workArea.left(),
                    std::max(workArea.left(), workArea.right() + 1 - size.width()));
  top = std::clamp(top, workArea.top(),
                   std::max(workArea.top(), workArea.bottom() + 1 - size.height()));
  return {QPoint(left, top), size};
}

}  // namespace longtail
