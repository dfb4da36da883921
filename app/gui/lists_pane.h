#pragma once
// The lists pane: the command bar, the result and export lists in their group boxes with
// the splitter between them, and the commands on the lists, reached from the command bar,
// the lists' popup menus, double-clicks, keys, the clipboard and drag and drop. Every edit
// of a list that the user makes goes through here; the harvest run appends to the result
// list and a resumed session refills it.
//
// Every control carries an objectName ("resultList", "exportMenu", "copyAllButton", ...)
// by which tests and tools find it with findChild.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harvest/store/filtered_list_model.h"
#include "harvest/store/phrase_list.h"

class QDrag;
class QWidget;

namespace lq {
class LqSkinData;
class LqSkinListBox;
class LqSkinPopupMenu;
class LqSkinStdLabel;
class MenuItem;
}  // namespace lq

namespace longtail {

struct MainWindowSettings;
class IntentClassifier;
class IntentFilterMenu;
class ResultSearchBar;
class WindowMessages;

class ListsPane : public QObject {
  Q_OBJECT

 public:
  // Builds the command bar and the lists in `client`; the menus and the window-wide export
  // key belong to `window`.
  ListsPane(QWidget* window, QWidget* client, lq::LqSkinData* skin,
            const MainWindowSettings& settings, WindowMessages& messages);
  ~ListsPane() override;

  // The lists' items, owned by the list boxes that view them.
  PhraseList& results() { return *results_; }
  PhraseList& exports() { return *exports_; }
  // What the result list shows of its items: all of them, or those a search (and any other
  // condition set) accepts.
  const FilteredListModel& resultView() const { return *resultView_; }
  ResultSearchBar& searchBar() { return *searchBar_; }
  // What sorts the phrases into intent groups: the built-in word lists, changed by the
  // user's intent.json when it reads well.
  const IntentClassifier& intentClassifier() const { return *intent_; }
  // The result list's filter by intent group (in the result list's menu).
  IntentFilterMenu& intentFilter() { return *intentFilter_; }
  // Sets one condition of what the result list shows (an empty one clears it); the other
  // conditions stay. The search bar owns the Search slot.
  void setResultCondition(PhraseFilter::Slot slot, PhraseFilter::Condition condition);
  // The counts over the lists, as the harvest run words them.
  void showResultCount(const QString& text);
  void showExportCount(const QString& text);

  // Opens a URL in the default browser; tests put their own recorder here.
  void setUrlOpener(std::function<void(const std::string& url)> opener);
  // Starts the browser on a URL; false when none could be started. The default opener
  // then copies the URL and tells the user. Tests put their own here.
  void setBrowser(std::function<bool(const std::string& url)> browser);
  // Runs a drag of result phrases (QDrag::exec); tests deliver the drop themselves.
  void setDragRunner(std::function<void(QDrag&)> runner);
  // Tells whether a harvest run goes: while one does, the result list's removals are not
  // undone (see undo()).
  void setRunGoing(std::function<bool()> runGoing);

  // The pane's tab stops in reading order: the command bar, the search bar, the two lists.
  std::vector<QWidget*> focusOrder() const;

  // Whether the last removal from `list` can be undone now.
  bool canUndo(const PhraseList& list) const;

 public slots:
  // Deletes every result that contains none of the lines.
  void filterResults(const std::vector<std::string>& lines);
  void copySelectedToExport();
  void copyAllToExport();
  // Copies the phrases the result list shows (all of them when nothing is searched).
  void copyShownToExport();
  void copyCurrentToExport();
  void deleteSelectedResults();
  void deleteSelectedExports();
  void deleteCurrentExport();
  void clearResults();
  void clearExports();
  void clearAllLists();  // asks first when either list holds data
  // Copies where the selected results came from, one chain a line ("手机 › 手机品牌").
  void copyResultChains();
  void searchResultOnBaidu();
  void searchResultOnGoogle();
  void searchExportOnBaidu();
  void searchExportOnGoogle();
  void pasteIntoExports();
  void dragSelectedResults();
  // Puts back what the last removal from the list took, with its origins, where it stood.
  // A harvest run takes the result list's item numbers as its chains' places: putting
  // phrases back in front of them would have the chains ask some phrases twice and pass
  // others by, so the result list is undone only once no run goes.
  void undoResults();
  void undoExports();
  // Ctrl+Z: undoes the list that has the focus; with neither focused, the last command
  // that removed phrases (both lists, for clearing all data).
  void undoLastRemoval();
  // Query cleared the result list for its run (kept to be undone once the run ends).
  void noteQueryCleared();

 signals:
  // The export button, the export menu's item or its key was used.
  void exportRequested();
  // A short note for the status line: what a command removed or put back.
  void notice(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildCommandBar(QWidget* client, lq::LqSkinData* skin);
  void buildLists(QWidget* client, lq::LqSkinData* skin);
  void buildMenus(QWidget* window, lq::LqSkinData* skin);
  void buildKeys(QWidget* window);
  void loadIntentWords();
  void copySelectionToClipboard(const PhraseList& list);
  void searchCurrentPhrase(const PhraseList& list, bool google);
  void openInBrowser(const std::string& url);
  void showShownCount();
  // The width the two lists share: the client's, less the splitter's.
  int listsWidth() const;
  // What a removal command does: runs `remove`, which may take phrases from the lists
  // named, and notes the lists that lost phrases, so that Ctrl+Z finds them.
  void removeFrom(std::vector<PhraseList*> lists, const std::function<void()>& remove);
  void undo(PhraseList& list);

  WindowMessages& messages_;
  const std::string searchHost_;
  const std::string googleHost_;
  std::function<void(const std::string& url)> urlOpener_;
  std::function<bool(const std::string& url)> browser_;
  std::function<void(QDrag&)> dragRunner_;
  std::function<bool()> runGoing_;
  // The lists each removal command took phrases from, oldest first.
  std::vector<std::vector<PhraseList*>> removals_;

  QWidget* resultGroup_ = nullptr;
  QWidget* listSplitter_ = nullptr;
  double resultShare_ = 0.5;  // the result list's part of listsWidth()
  lq::LqSkinListBox* resultList_ = nullptr;
  lq::LqSkinListBox* exportList_ = nullptr;
  FilteredListModel* resultView_ = nullptr;  // owned by the result list box
  PhraseList* results_ = nullptr;
  ResultSearchBar* searchBar_ = nullptr;
  PhraseList* exports_ = nullptr;
  lq::LqSkinStdLabel* resultCountLabel_ = nullptr;
  lq::LqSkinStdLabel* exportCountLabel_ = nullptr;
  lq::LqSkinPopupMenu* resultMenu_ = nullptr;
  lq::LqSkinPopupMenu* exportMenu_ = nullptr;
  std::vector<QWidget*> commandButtons_;  // the command bar's, left to right
  lq::MenuItem* copyAllItem_ = nullptr;   // the command bar's copy button performs it
  std::unique_ptr<IntentClassifier> intent_;
  std::unique_ptr<IntentFilterMenu> intentFilter_;
};

}  // namespace longtail
