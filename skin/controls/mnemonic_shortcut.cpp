#include "skin/controls/mnemonic_shortcut.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcutEvent>
#include <QWidget>

namespace lq {

void MnemonicShortcut::SetCaption(const QString& caption) {
  if (id_) owner_.releaseShortcut(id_);
  id_ = 0;
  const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
  if (!mnemonic.isEmpty()) id_ = owner_.grabShortcut(mnemonic);
}

bool MnemonicShortcut::Fired(const QEvent* event) const {
  return id_ && event->type() == QEvent::Shortcut &&
         static_cast<const QShortcutEvent*>(event)->shortcutId() == id_;
}

}  // namespace lq
