#include "app/gui/phrase_transfer.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QWidget>

namespace longtail {

QString PhrasesToText(const std::vector<std::string>& phrases) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(phrases.size()));
  for (const std::string& phrase : phrases) lines << QString::fromStdString(phrase);
  return lines.join(QLatin1Char('\n'));
}

std::vector<std::string> PhrasesFromText(const QString& text) {
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\n|\r"));
  std::vector<std::string> phrases;
  for (const QString& line : text.split(kLineBreak)) {
    const QString phrase = line.trimmed();
    if (!phrase.isEmpty()) phrases.push_back(phrase.toStdString());
  }
  return phrases;
}

namespace {

const QString kListSelectionType = QStringLiteral("application/x-longtail-list-selection");

// Names this process: data dragged from another running copy is only text here.
QByteArray ThisProcess() {
  return QByteArray::number(QCoreApplication::applicationPid());
}

}  // namespace

void MarkAsListSelection(QMimeData& data) {
  data.setData(kListSelectionType, ThisProcess());
}

PhraseDropTarget::PhraseDropTarget(QWidget* target, std::function<void(const QString&)> onDrop,
                                   std::function<void()> onListDrop)
    : QObject(target), onDrop_(std::move(onDrop)), onListDrop_(std::move(onListDrop)) {
  target->setAcceptDrops(true);
  target->installEventFilter(this);
}

bool PhraseDropTarget::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!drop->mimeData()->hasText() || !(drop->possibleActions() & Qt::CopyAction)) {
        drop->ignore();
        return true;
      }
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      if (event->type() != QEvent::Drop) return true;
      if (onListDrop_ && drop->mimeData()->data(kListSelectionType) == ThisProcess())
        onListDrop_();
      else if (onDrop_)
        onDrop_(drop->mimeData()->text());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace longtail
