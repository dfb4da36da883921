#pragma once
// Controls placed for a panel of one width that follow the panel as it grows or shrinks:
// a stretched control keeps the distances of both its edges to the panel's sides, a
// right-hand control keeps its distance to the right side. The others stay where they are.

#include <QObject>
#include <QRect>
#include <vector>

class QWidget;

namespace longtail {

class WidthAnchors : public QObject {
 public:
  // `panel` was laid out `designWidth` wide.
  WidthAnchors(QWidget* panel, int designWidth);

  // The control's bounds, as placed for the design width, go with the panel's width.
  void Stretch(QWidget* control);
  void KeepRight(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Anchored {
    QWidget* control;
    QRect design;
    bool stretch;
  };
  void Add(QWidget* control, bool stretch);
  void Place(const Anchored& anchored) const;

  QWidget* panel_;
  int designWidth_;
  std::vector<Anchored> anchored_;
};

}  // namespace longtail
