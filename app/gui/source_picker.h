#pragma once
// The window's choice of sources: a "来源" button that opens a skinned drop-down panel with
// a group box per market (China, World), each with "all" and "none" buttons and a check box
// per source of the registry in that group. A caption says when the service has closed or
// blocked the current or last run. At least one source stays checked; the choice is read at
// every Query (and remembered by the run panel's settings).
//
// Controls carry objectNames for tests and tools: "sourcesButton", "sourcesPanel",
// "sourcesGroup-cn" / "-world", "sourcesAll-cn", "sourcesNone-world", and "source-<id>" for
// the check boxes.

#include <QObject>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "harvest/sources/source.h"

class QTimer;
class QWidget;

namespace lq {
class LqSkinCheckRadioBox;
class LqSkinData;
class LqSkinGroupBox;
class LqSkinPanel;
class LqSkinXFormButton;
}  // namespace lq

namespace longtail {

class SourcePicker : public QObject {
 public:
  SourcePicker(QWidget* parent, lq::LqSkinData* data, const QRect& buttonBounds);

  // The checked sources' ids, in registry order.
  std::vector<std::string> Chosen() const;
  // Checks exactly the sources named (unknown ids are ignored; none known leaves the choice).
  void Choose(const std::vector<std::string>& ids);
  // "all" checks every open source of the group (closed ones keep their mark); "none"
  // clears the group, except its first open source when nothing else would stay checked.
  void ChooseGroup(SourceGroup group, bool all);

  // The ids of the sources the current or last run was blocked by; asked at every opening.
  void SetBlockedSources(std::function<std::vector<std::string>()> blocked) {
    blocked_ = std::move(blocked);
  }

  lq::LqSkinXFormButton* Button() const { return button_; }
  QWidget* Panel() const { return panel_; }
  // Opens the panel at the button, as a click does.
  void Open();

 private:
  struct Entry {
    const Source* source;
    lq::LqSkinCheckRadioBox* box;
  };
  struct Group {
    SourceGroup group;
    lq::LqSkinGroupBox* box = nullptr;
    lq::LqSkinXFormButton* all = nullptr;
    lq::LqSkinXFormButton* none = nullptr;
  };

  void BuildGroup(Group& group, QWidget* parent, lq::LqSkinData* data);
  void BoxClicked(lq::LqSkinCheckRadioBox* box);
  // Brings the captions up to date with the language and the blocked sources; true when
  // one changed.
  bool ShowStates();
  // Sizes the group boxes to their captions; returns the panel's size.
  QSize Layout();
  // Lays the panel out and puts it at the button.
  void Place();

  lq::LqSkinXFormButton* button_;
  QWidget* panel_;
  lq::LqSkinPanel* frame_;  // the skinned face covering the panel
  std::vector<Entry> entries_;
  Group groups_[2];
  std::function<std::vector<std::string>()> blocked_;
  QTimer* refreshTimer_ = nullptr;  // runs while the panel is open
  bool bulk_ = false;               // a group command or Choose sets several boxes
};

// Where a drop-down of `size` opens for a button at `button` (screen coordinates): under it,
// or above it when only there it fits the work area; its right edge at the button's when
// the button lies in the right half of `window`, else its left edge; moved into the work
// area as little as needed.
QRect DropDownBounds(const QRect& button, const QSize& size, const QRect& window,
                     const QRect& workArea);

}  // namespace longtail
