#include "app/gui/width_anchors.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "skin/controls/align_layout.h"

namespace longtail {

namespace {

// A stretched control never goes narrower than this, however narrow the panel.
constexpr int kNarrowest = 24;

}  // namespace

WidthAnchors::WidthAnchors(QWidget* panel, int designWidth)
    : QObject(panel), panel_(panel), designWidth_(designWidth) {
  panel->installEventFilter(this);
}

void WidthAnchors::Stretch(QWidget* control) {
  Add(control, true);
}
void WidthAnchors::KeepRight(QWidget* control) {
  Add(control, false);
}

void WidthAnchors::Add(QWidget* control, bool stretch) {
  anchored_.push_back({control, control->geometry(), stretch});
  Place(anchored_.back());
}

void WidthAnchors::Place(const Anchored& a) const {
  const int extra = panel_->width() - designWidth_;
  QRect r = a.design;
  if (a.stretch)
    r.setWidth(std::max(kNarrowest, r.width() + extra));
  else
    r.translate(extra, 0);
  if (r == a.control->geometry()) return;
  // Skinned controls fit the bounds they are given to their element.
  if (auto* container = dynamic_cast<lq::AlignContainer*>(a.control))
    container->SetBounds(r);
  else
    a.control->setGeometry(r);
}

bool WidthAnchors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && event->type() == QEvent::Resize)
    for (const Anchored& a : anchored_) Place(a);
  return false;
}

}  // namespace longtail
