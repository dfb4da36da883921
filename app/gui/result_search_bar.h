#pragma once
// The search bar over the result list: a field whose words filter what the list shows
// while the list itself stays as it is, the count of phrases shown against all, and a
// button that copies the shown phrases into the export list. Typing is debounced, so a
// million-phrase list is searched once a pause, not once a key; Enter searches at once.
//
// Its controls carry objectNames ("resultSearchEdit", "resultShownLabel",
// "copyShownButton", "resultSearchTimer") by which tests and tools find them.

#include <QObject>
#include <QString>
#include <vector>

class QTimer;
class QWidget;

namespace lq {
class LqSkinData;
class LqSkinEdit;
class LqSkinPanel;
class LqSkinStdLabel;
class LqSkinXFormButton;
}  // namespace lq

namespace longtail {

class ResultSearchBar : public QObject {
  Q_OBJECT

 public:
  // Docks itself at the top of `group`; make it before the list that fills the rest.
  ResultSearchBar(QWidget* group, lq::LqSkinData* skin);

  QString text() const;
  // Searches for what the field holds now, without waiting for the pause.
  void searchNow();
  // "shown / all" while a search is in force; nothing otherwise.
  void showCounts(bool searching, int shown, int all);
  // The bar's tab stops, left to right.
  std::vector<QWidget*> focusOrder() const;

 signals:
  // The words to search for changed (empty: show everything).
  void searchChanged(const QString& text);
  void copyShownRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layOut();

  lq::LqSkinPanel* bar_ = nullptr;
  lq::LqSkinEdit* edit_ = nullptr;
  lq::LqSkinStdLabel* countLabel_ = nullptr;
  lq::LqSkinXFormButton* copyButton_ = nullptr;
  QTimer* pause_ = nullptr;
  QString searched_;  // the text last searched for
};

}  // namespace longtail
