#pragma once
// Keys of the main window's parts: a named shortcut that runs a command guarded like a
// button's, and the hint of a button that a shortcut also presses.

#include <QKeySequence>
#include <QString>
#include <functional>

class QObject;
class QShortcut;
class QWidget;

namespace longtail {

// A shortcut named `name` on `scope` (the window for a window-wide key, a view for a key of
// that view); `command` runs while `receiver` lives.
QShortcut* AddShortcut(const char* name, const QKeySequence& keys, QWidget* scope,
                       Qt::ShortcutContext context, QObject* receiver,
                       std::function<void()> command);

// "Caption (F5)".
QString HintWithKeys(const QString& caption, const QKeySequence& keys);

}  // namespace longtail
