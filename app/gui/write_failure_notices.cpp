#include "app/gui/write_failure_notices.h"

#include <QApplication>
#include <QCoreApplication>

#include "app/gui/error_display.h"
#include "skin/dialogs/message_dialog.h"

namespace longtail {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("longtail::WriteFailureNotices", text);
}

}  // namespace

WriteFailureNotices::WriteFailureNotices(QWidget* window, lq::LqSkinData* skin)
    : window_(window), skin_(skin) {}

WriteFailureNotices::~WriteFailureNotices() {
  for (Group& group : groups_) delete group.box.data();
}

void WriteFailureNotices::Show(File file, const std::string& error, const QString& note) {
  const WriteFailure failure = ReadWriteFailure(error);
  auto found = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) {
    return g.cause == failure.cause &&
           (failure.cause != WriteCause::Other || g.reason == failure.reason);
  });
  if (found == groups_.end()) {
    groups_.push_back({failure.cause, failure.reason, {}, {}});
    found = groups_.end() - 1;
  }
  Group& group = *found;
  // A window that was dismissed took its lines with it.
  if (!group.box || !group.box->isVisible()) group.lines.clear();
  QString line = (file == File::AutoSave ? Tr("自动保存文件：%1") : Tr("会话文件：%1"))
                     .arg(failure.path.isEmpty() ? failure.reason : failure.path);
  if (!note.isEmpty()) line += QLatin1Char('\n') + note;
  if (group.lines.contains(line) && group.box && group.box->isVisible()) return;
  group.lines.removeAll(line);
  group.lines << line;
  Open(group, Tr("下面的文件没能保存（%1）：").arg(CauseInWords(failure)) + QLatin1Char('\n') +
                  group.lines.join(QLatin1Char('\n')));
}

// A skinned message window sizes itself to its text once: a new text takes a new window,
// in the place of the old one.
void WriteFailureNotices::Open(Group& group, const QString& text) {
  QPoint place;
  const bool standing = group.box && group.box->isVisible();
  if (standing) place = group.box->pos();
  delete group.box.data();
  QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : window_;
  auto* box = new lq::LqSkinMessageForm(ApplicationTitle(), text,
                                        lq::LqSkinMessageForm::Buttons::Ok, skin_, skin_, over);
  box->setObjectName(QStringLiteral("writeFailureNotice"));
  box->setModal(false);
  box->setAttribute(Qt::WA_DeleteOnClose);
  group.box = box;
  box->show();
  if (standing) box->move(place);
}

std::vector<lq::LqSkinMessageForm*> WriteFailureNotices::Boxes() const {
  std::vector<lq::LqSkinMessageForm*> boxes;
  for (const Group& group : groups_)
    if (group.box && group.box->isVisible()) boxes.push_back(group.box.data());
  return boxes;
}

}  // namespace longtail
