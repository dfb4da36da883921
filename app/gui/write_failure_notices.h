#pragma once
// The window's files that could not be written while it works (the auto-save file, a run's
// session), told without holding anything up: a skinned message window that stays until
// dismissed, one for each cause. A file that fails for a cause whose window stands is added
// to it, so a full disk that stops both auto-save and the session opens one window naming
// both, not two.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "app/gui/write_failure.h"

class QWidget;

namespace lq {
class LqSkinData;
class LqSkinMessageForm;
}  // namespace lq

namespace longtail {

class WriteFailureNotices {
 public:
  enum class File { AutoSave, Session };

  WriteFailureNotices(QWidget* window, lq::LqSkinData* skin);
  ~WriteFailureNotices();
  WriteFailureNotices(const WriteFailureNotices&) = delete;
  WriteFailureNotices& operator=(const WriteFailureNotices&) = delete;

  // `file` could not be written; `error` is the writer's text. `note` (may be empty) says
  // what the window does about it.
  void Show(File file, const std::string& error, const QString& note = {});
  // The windows standing, one per cause.
  std::vector<lq::LqSkinMessageForm*> Boxes() const;

 private:
  struct Group {
    WriteCause cause;
    QString reason;  // the system's words, for causes the window has none of its own for
    QStringList lines;
    QPointer<lq::LqSkinMessageForm> box;
  };
  void Open(Group& group, const QString& text);

  QWidget* window_;
  lq::LqSkinData* skin_;
  std::vector<Group> groups_;
};

}  // namespace longtail
