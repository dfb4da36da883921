#pragma once
// Phrases leaving and entering the lists as text: the clipboard and drag and drop carry
// them one a line. The lists hold UTF-8; the text is Unicode.

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace longtail {

// One phrase a line, lines separated by LF.
QString PhrasesToText(const std::vector<std::string>& phrases);
// The lines of `text` (split at LF, CR LF and lone CR), trimmed, empty ones left out.
std::vector<std::string> PhrasesFromText(const QString& text);

// Marks drag data as the selection of a list of this program (besides its text), so that a
// drop on another of its lists can copy the phrases themselves, origins and all.
void MarkAsListSelection(QMimeData& data);

// Lets `target` take text dropped on it (copying, never moving) and hands that text to
// `onDrop`; data marked as a list selection of this program goes to `onListDrop` instead,
// when one is given. Lives as a child of the target.
class PhraseDropTarget : public QObject {
 public:
  PhraseDropTarget(QWidget* target, std::function<void(const QString& text)> onDrop,
                   std::function<void()> onListDrop = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> onDrop_;
  std::function<void()> onListDrop_;
};

}  // namespace longtail
