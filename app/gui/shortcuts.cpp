#include "app/gui/shortcuts.h"

#include <QShortcut>
#include <QWidget>

#include "app/gui/error_display.h"

namespace longtail {

QShortcut* AddShortcut(const char* name, const QKeySequence& keys, QWidget* scope,
                       Qt::ShortcutContext context, QObject* receiver,
                       std::function<void()> command) {
  auto* shortcut = new QShortcut(keys, scope);
  shortcut->setObjectName(QString::fromLatin1(name));
  shortcut->setContext(context);
  QObject::connect(shortcut, &QShortcut::activated, receiver,
                   [command = std::move(command)] { RunGuarded(command); });
  return shortcut;
}

QString HintWithKeys(const QString& caption, const QKeySequence& keys) {
  return QStringLiteral("%1 (%2)").arg(caption, keys.toString(QKeySequence::NativeText));
}

}  // namespace longtail
