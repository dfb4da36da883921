#pragma once
// The shortcut a control's caption mnemonic (the letter after "&") grabs on the control's
// window, kept in step with the caption.

#include <QString>

class QEvent;
class QWidget;

namespace lq {

class MnemonicShortcut {
 public:
  explicit MnemonicShortcut(QWidget& owner) : owner_(owner) {}
  MnemonicShortcut(const MnemonicShortcut&) = delete;
  MnemonicShortcut& operator=(const MnemonicShortcut&) = delete;

  // Releases the previous caption's shortcut and grabs the new one's, if it has one.
  void SetCaption(const QString& caption);
  // The event is this mnemonic's shortcut firing.
  bool Fired(const QEvent* event) const;

 private:
  QWidget& owner_;
  int id_ = 0;
};

}  // namespace lq
