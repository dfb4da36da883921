#include "app/gui/lists_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDrag>
#include <QEvent>
#include <QMimeData>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "app/gui/intent_filter_menu.h"
#include "app/gui/list_commands.h"
#include "app/gui/phrase_transfer.h"
#include "app/gui/result_provenance.h"
#include "app/gui/result_search_bar.h"
#include "app/gui/shortcuts.h"
#include "app/gui/skinned_controls.h"
#include "app/gui/window_messages.h"
#include "app/gui/window_settings.h"
#include "harvest/intent/intent_words.h"
#include "harvest/sources/source_registry.h"
#include "skin/controls/align_layout.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_labels.h"
#include "skin/controls/skin_list_box.h"
#include "skin/controls/skin_panel.h"
#include "skin/controls/splitter.h"
#include "skin/frame/menu_item.h"
#include "skin/frame/popup_menu.h"

namespace longtail {

namespace {

// The lists' widths at the window's first size.
constexpr int kResultWidth = 409;
constexpr int kSplitterWidth = 10;
constexpr int kClientWidth = 822;

QKeySequence ExportKeys() {
  return QKeySequence(QKeySequence::Save);
}

// Where the Baidu search command sends the phrase: the classic host, else the results page
// source's own.
std::string BaiduSearchHost(const MainWindowSettings& settings) {
  if (!settings.searchHost.empty()) return settings.searchHost;
  const std::string base = ClassicRelatedSource().DefaultBase();
  return base.substr(base.find("://") + 3);
}

}  // namespace

ListsPane::ListsPane(QWidget* window, QWidget* client, lq::LqSkinData* skin,
                     const MainWindowSettings& settings, WindowMessages& messages)
    : messages_(messages),
      searchHost_(BaiduSearchHost(settings)),
      googleHost_(settings.googleHost) {
  loadIntentWords();
  buildCommandBar(client, skin);
  buildLists(client, skin);
  buildMenus(window, skin);
  buildKeys(window);
  urlOpener_ = [this](const std::string& url) { openInBrowser(url); };
  browser_ = [](const std::string& url) {
    return QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url)));
  };
}

ListsPane::~ListsPane() = default;

void ListsPane::loadIntentWords() {
  IntentWordsLoad load = LoadIntentWords("");
  if (load.fault == IntentFileFault::None) {
    intent_ = std::make_unique<IntentClassifier>(load.words);
    return;
  }
  // A user file that cannot be read leaves the built-in lists, and the user is told why
  // once the window is wired to show it.
  intent_ = std::make_unique<IntentClassifier>(BuiltInIntentWords());
  const QString error = QString::fromStdString(load.error);
  QTimer::singleShot(0, this,
                     [this, error] { emit notice(tr("意图词表没有读入：%1").arg(error)); });
}

void ListsPane::buildCommandBar(QWidget* client, lq::LqSkinData* data) {
  auto* commandBar = Skinned(new lq::LqSkinPanel(client), data, "panel", "commandBar");
  commandBar->SetBorderStyle(lq::BevelStyle::Frame);
  commandBar->SetSize(822, 48);
  lq::SetAlign(commandBar, lq::DockAlign::Top);
  auto* copyAllButton =
      Button(commandBar, data, "copyAllButton", tr("全部选入导出列表"), {8, 13, 121, 25});
  auto* clearExportsButton =
      Button(commandBar, data, "clearExportsButton", tr("清空导出列表"), {144, 13, 121, 25});
  auto* clearAllButton =
      Button(commandBar, data, "clearAllButton", tr("清空全部数据"), {280, 13, 121, 25});
  // The list goes to a file of any of the export formats, the dialog's type chooses which.
  auto* exportButton =
      Button(commandBar, data, "exportButton", tr("导出到文件"), {416, 12, 121, 25});
  exportButton->setToolTip(HintWithKeys(tr("导出为文本、CSV、Excel 等文件"), ExportKeys()));
  commandButtons_ = {copyAllButton, clearExportsButton, clearAllButton, exportButton};
  auto* hint =
      Label(commandBar, data, "listsHintLabel", tr("提示：下面的列表可以【双击、右键】操作。"));
  hint->move(552, 18);
  // The copy button performs the result menu's "copy all" item, as a click on it would.
  connect(copyAllButton, &lq::LqSkinButton::clicked, this, [this] { copyAllItem_->Click(); });
  connect(clearExportsButton, &lq::LqSkinButton::clicked, this,
          Guarded(this, &ListsPane::clearExports));
  connect(clearAllButton, &lq::LqSkinButton::clicked, this,
          Guarded(this, &ListsPane::clearAllLists));
  connect(exportButton, &lq::LqSkinButton::clicked, this,
          Guarded(this, &ListsPane::exportRequested));
}

void ListsPane::buildLists(QWidget* client, lq::LqSkinData* data) {
  auto makeList = [&](QWidget* parent, const char* name, std::unique_ptr<ListModel> items) {
    auto* list = Skinned(new lq::LqSkinListBox(std::move(items), parent), data, "listbox", name);
    list->SetMultiSelect(true);
    list->SetExtandedSelect(true);
    lq::SetAlign(list, lq::DockAlign::Client);
    return list;
  };
  auto* resultGroup = Skinned(new lq::LqSkinGroupBox(client), data, "groupbox", "resultGroup");
  resultGroup->SetCaptionMode(true);
  resultGroup->SetCaption(tr("长尾词列表"));
  resultGroup->SetSize(kResultWidth, 341);
  lq::SetAlign(resultGroup, lq::DockAlign::Left);
  // The search bar docks above the list.
  searchBar_ = new ResultSearchBar(resultGroup, data);
  auto resultView = std::make_unique<FilteredListModel>();
  resultView_ = resultView.get();
  results_ = &resultView->List();
  resultList_ = makeList(resultGroup, "resultList", std::move(resultView));
  resultList_->SetUseSkinItemHeight(false);
  resultList_->SetDefaultItemHeight(20);
  new ResultProvenanceHints(resultList_, *resultView_);
  resultCountLabel_ = Label(resultGroup, data, "resultCountLabel", QStringLiteral("(0)"));
  resultCountLabel_->move(10, 1);

  auto* splitter = Skinned(new lq::LqSkinSplitter(client), data, "vsplitter", "listSplitter");
  splitter->resize(kSplitterWidth, 341);
  splitter->SetAlign(lq::DockAlign::Left);
  // The lists share the width as the splitter last left them: a wider window widens both.
  // At first they share it as laid out (the splitter as wide as its skin makes it).
  resultGroup_ = resultGroup;
  listSplitter_ = splitter;
  resultShare_ = double(kResultWidth) / (kClientWidth - splitter->width());
  client->installEventFilter(this);
  connect(splitter, &lq::LqSkinSplitter::moved, this, [this] {
    const int shared = listsWidth();
    if (shared > 0) resultShare_ = double(resultGroup_->width()) / shared;
  });

  auto* exportGroup = Skinned(new lq::LqSkinGroupBox(client), data, "groupbox", "exportGroup");
  exportGroup->SetCaptionMode(true);
  exportGroup->SetCaption(tr("导出列表"));
  lq::SetAlign(exportGroup, lq::DockAlign::Client);
  auto exportItems = std::make_unique<PhraseList>();
  exports_ = exportItems.get();
  exportList_ = makeList(exportGroup, "exportList", std::move(exportItems));
  exportCountLabel_ = Label(exportGroup, data, "exportCountLabel", QStringLiteral("(0)"));
  exportCountLabel_->move(10, 1);

  connect(resultList_, &lq::LqSkinListBox::itemDoubleClicked, this,
          Guarded(this, &ListsPane::copyCurrentToExport));
  connect(searchBar_, &ResultSearchBar::searchChanged, this, [this](const QString& text) {
    setResultCondition(PhraseFilter::Slot::Search, SearchCondition(text.toStdString()));
  });
  connect(searchBar_, &ResultSearchBar::copyShownRequested, this,
          Guarded(this, &ListsPane::copyShownToExport));
  // Counted once an event-loop turn, however many phrases a run appends in it.
  connect(resultList_->ListBox(), &lq::LqPhraseListView::countChanged, this,
          [this] { showShownCount(); });
  connect(exportList_, &lq::LqSkinListBox::itemDoubleClicked, this,
          Guarded(this, &ListsPane::deleteCurrentExport));
}

void ListsPane::buildMenus(QWidget* window, lq::LqSkinData* skin) {
  auto item = [this](lq::LqSkinPopupMenu* menu, const char* name, const QString& caption,
                     void (ListsPane::*command)()) {
    lq::MenuItem* added = menu->Items.Add(caption, Guarded(this, command));
    added->Name = QString::fromLatin1(name);
    return added;
  };
  // Undo heads each menu; it is offered while the list has a removal to put back.
  auto undoItem = [this, &item](lq::LqSkinPopupMenu* menu, const PhraseList* list,
                                void (ListsPane::*command)()) {
    lq::MenuItem* added = item(menu, "undoItem", tr("撤销"), command);
    added->ShortCut = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
    added->SetUpdateHandler([this, list](lq::MenuItem& it) { it.Enabled = canUndo(*list); });
    menu->Items.Add(QStringLiteral("-"));
  };
  resultMenu_ = new lq::LqSkinPopupMenu(window);
  resultMenu_->setObjectName(QStringLiteral("resultMenu"));
  resultMenu_->SkinData = skin;
  undoItem(resultMenu_, results_, &ListsPane::undoResults);
  item(resultMenu_, "copySelectedItem", tr("所选关键词导出到导出列表"),
       &ListsPane::copySelectedToExport);
  copyAllItem_ =
      item(resultMenu_, "copyAllItem", tr("导出所有关键词到导出列表"), &ListsPane::copyAllToExport);
  item(resultMenu_, "deleteSelectedItem", tr("删除选中关键词"), &ListsPane::deleteSelectedResults);
  item(resultMenu_, "clearItem", tr("清空所有关键词"), &ListsPane::clearResults);
  item(resultMenu_, "baiduSearchItem", tr("到百度搜索"), &ListsPane::searchResultOnBaidu);
  item(resultMenu_, "googleSearchItem", tr("到谷歌搜索"), &ListsPane::searchResultOnGoogle);
  item(resultMenu_, "copyChainItem", tr("复制来源链"), &ListsPane::copyResultChains)
      ->SetUpdateHandler([this](lq::MenuItem& it) { it.Enabled = results().SelectedCount() > 0; });
  resultMenu_->Items.Add(QStringLiteral("-"));
  intentFilter_ = std::make_unique<IntentFilterMenu>(
      resultMenu_->Items, *intent_, [this](PhraseFilter::Condition condition) {
        setResultCondition(PhraseFilter::Slot::Group, std::move(condition));
      });

  exportMenu_ = new lq::LqSkinPopupMenu(window);
  exportMenu_->setObjectName(QStringLiteral("exportMenu"));
  exportMenu_->SkinData = skin;
  undoItem(exportMenu_, exports_, &ListsPane::undoExports);
  item(exportMenu_, "deleteSelectedItem", tr("删除选中关键词"), &ListsPane::deleteSelectedExports);
  item(exportMenu_, "clearItem", tr("清空列表"), &ListsPane::clearExports);
  item(exportMenu_, "exportToFileItem", tr("导出到文件(&O)"), &ListsPane::exportRequested);
  item(exportMenu_, "baiduSearchItem", tr("到百度搜索"), &ListsPane::searchExportOnBaidu);
  item(exportMenu_, "googleSearchItem", tr("到谷歌搜索"), &ListsPane::searchExportOnGoogle);

  connect(resultList_, &lq::LqSkinListBox::contextMenuRequested, this,
          [this](const QPoint& at) { resultMenu_->Popup(at.x(), at.y()); });
  connect(exportList_, &lq::LqSkinListBox::contextMenuRequested, this,
          [this](const QPoint& at) { exportMenu_->Popup(at.x(), at.y()); });
}

// Export is a window-wide key; copy, paste and delete act on the list that has the focus;
// result phrases are dragged into the export list.
void ListsPane::buildKeys(QWidget* window) {
  AddShortcut("exportShortcut", ExportKeys(), window, Qt::WindowShortcut, this,
              [this] { emit exportRequested(); });
  // The edit fields keep Ctrl+Z for their own text while they have the focus.
  AddShortcut("undoShortcut", QKeySequence::Undo, window, Qt::WindowShortcut, this,
              [this] { undoLastRemoval(); });
  for (lq::LqSkinListBox* list : {resultList_, exportList_}) {
    QWidget* view = list->ListBox();
    const bool isResults = list == resultList_;
    AddShortcut(isResults ? "resultCopyShortcut" : "exportCopyShortcut", QKeySequence::Copy, view,
                Qt::WidgetShortcut, this,
                [this, isResults] { copySelectionToClipboard(isResults ? results() : exports()); });
    const auto deleteSelected =
        isResults ? &ListsPane::deleteSelectedResults : &ListsPane::deleteSelectedExports;
    AddShortcut(isResults ? "resultDeleteShortcut" : "exportDeleteShortcut",
                QKeySequence(Qt::Key_Delete), view, Qt::WidgetShortcut, this,
                [this, deleteSelected] { (this->*deleteSelected)(); });
  }
  AddShortcut("exportPasteShortcut", QKeySequence::Paste, exportList_->ListBox(),
              Qt::WidgetShortcut, this, [this] { pasteIntoExports(); });

  dragRunner_ = [](QDrag& drag) { drag.exec(Qt::CopyAction); };
  resultList_->ListBox()->SetSelectionDraggable(true);
  connect(resultList_->ListBox(), &lq::LqPhraseListView::dragStarted, this,
          Guarded(this, &ListsPane::dragSelectedResults));
  new PhraseDropTarget(
      exportList_->ListBox(),
      [this](const QString& text) { AddPhrases(PhrasesFromText(text), exports()); },
      [this] { CopySelectedPhrases(results(), exports()); });
}

int ListsPane::listsWidth() const {
  return resultGroup_->parentWidget()->width() - listSplitter_->width();
}

bool ListsPane::eventFilter(QObject* watched, QEvent* event) {
  // Before the client docks its children for the new size (its layout watches it too).
  if (watched == resultGroup_->parentWidget() && event->type() == QEvent::Resize) {
    const int width = std::max(0, static_cast<int>(resultShare_ * listsWidth() + 0.5));
    if (width != resultGroup_->width()) {
      resultGroup_->resize(width, resultGroup_->height());
      lq::RealignChildren(resultGroup_->parentWidget());
    }
  }
  return QObject::eventFilter(watched, event);
}

std::vector<QWidget*> ListsPane::focusOrder() const {
  std::vector<QWidget*> order = commandButtons_;
  for (QWidget* control : searchBar_->focusOrder()) order.push_back(control);
  order.push_back(resultList_->ListBox());
  order.push_back(exportList_->ListBox());
  return order;
}

void ListsPane::showResultCount(const QString& text) {
  resultCountLabel_->SetCaption(text);
}
void ListsPane::showExportCount(const QString& text) {
  exportCountLabel_->SetCaption(text);
}

void ListsPane::setResultCondition(PhraseFilter::Slot slot, PhraseFilter::Condition condition) {
  PhraseFilter filter = resultView_->Filter();
  filter.Set(slot, std::move(condition));
  resultView_->SetFilter(std::move(filter));
  resultList_->SyncScrollBars();
  showShownCount();
}

void ListsPane::showShownCount() {
  searchBar_->showCounts(resultView_->Filtering(), resultView_->Count(), results().Count());
}

void ListsPane::setUrlOpener(std::function<void(const std::string& url)> opener) {
  urlOpener_ = std::move(opener);
}
void ListsPane::setBrowser(std::function<bool(const std::string& url)> browser) {
  browser_ = std::move(browser);
}
void ListsPane::setDragRunner(std::function<void(QDrag&)> runner) {
  dragRunner_ = std::move(runner);
}
void ListsPane::setRunGoing(std::function<bool()> runGoing) {
  runGoing_ = std::move(runGoing);
}

// --- list commands ----------------------------------------------------------------------

void ListsPane::filterResults(const std::vector<std::string>& lines) {
  removeFrom({results_}, [&] { FilterPhrases(results(), lines); });
}
void ListsPane::copyCurrentToExport() {
  CopyCurrentPhrase(results(), exports());
}
void ListsPane::deleteCurrentExport() {
  removeFrom({exports_}, [this] { DeleteCurrentPhrase(exports()); });
}
void ListsPane::copySelectedToExport() {
  CopySelectedPhrases(results(), exports());
}
void ListsPane::copyAllToExport() {
  CopyAllPhrases(results(), exports());
}
void ListsPane::copyShownToExport() {
  CopyShownPhrases(*resultView_, exports());
}
void ListsPane::deleteSelectedResults() {
  removeFrom({results_}, [this] { results().DeleteSelected(); });
}
void ListsPane::deleteSelectedExports() {
  removeFrom({exports_}, [this] { exports().DeleteSelected(); });
}
void ListsPane::clearResults() {
  removeFrom({results_}, [this] { resultList_->Clear(); });
}
void ListsPane::clearExports() {
  removeFrom({exports_}, [this] { exportList_->Clear(); });
}
void ListsPane::clearAllLists() {
  if (results().Count() + exports().Count() > 0 &&
      !messages_.Confirm(tr("确定要清空长尾词列表和导出列表中的全部数据吗？")))
    return;
  removeFrom({results_, exports_}, [this] {
    resultList_->Clear();
    exportList_->Clear();
  });
}

// --- undo -------------------------------------------------------------------------------

namespace {
// Removal commands remembered for Ctrl+Z; the lists keep fewer removals than this.
constexpr std::size_t kRemembered = 64;
}  // namespace

void ListsPane::removeFrom(std::vector<PhraseList*> lists, const std::function<void()>& remove) {
  std::vector<int> before;
  for (PhraseList* list : lists) before.push_back(list->Count());
  remove();
  std::vector<PhraseList*> took;
  int removed = 0;
  bool held = false;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (lists[i]->Count() >= before[i]) continue;
    took.push_back(lists[i]);
    removed += before[i] - lists[i]->Count();
    held = held || !canUndo(*lists[i]);
  }
  if (took.empty()) return;
  removals_.push_back(std::move(took));
  if (removals_.size() > kRemembered) removals_.erase(removals_.begin());
  emit notice(held ? tr("删除了 %n 个关键词（停止查询后可以撤销）", nullptr, removed)
                   : tr("删除了 %n 个关键词（Ctrl+Z 撤销）", nullptr, removed));
}

void ListsPane::noteQueryCleared() {
  if (results().CanUndo()) removals_.push_back({results_});
}

bool ListsPane::canUndo(const PhraseList& list) const {
  if (!list.CanUndo()) return false;
  return &list != results_ || !runGoing_ || !runGoing_();
}

void ListsPane::undoResults() {
  undo(results());
}
void ListsPane::undoExports() {
  undo(exports());
}

void ListsPane::undo(PhraseList& list) {
  if (!canUndo(list)) {
    emit notice(list.CanUndo() ? tr("查询进行中：停止查询后才能撤销长尾词列表的删除")
                               : tr("没有可以撤销的删除"));
    return;
  }
  const int restored = list.UndoSize();
  list.Undo();
  // The command this undid is the last one noted for the list.
  for (auto it = removals_.rbegin(); it != removals_.rend(); ++it) {
    const auto at = std::find(it->begin(), it->end(), &list);
    if (at == it->end()) continue;
    it->erase(at);
    if (it->empty()) removals_.erase(std::next(it).base());
    break;
  }
  emit notice(tr("已撤销：放回了 %n 个关键词", nullptr, restored));
}

void ListsPane::undoLastRemoval() {
  if (resultList_->ListBox()->hasFocus()) return undo(results());
  if (exportList_->ListBox()->hasFocus()) return undo(exports());
  while (!removals_.empty()) {
    std::vector<PhraseList*> lists = removals_.back();
    lists.erase(std::remove_if(lists.begin(), lists.end(),
                               [](const PhraseList* list) { return !list->CanUndo(); }),
                lists.end());
    if (lists.empty()) {
      removals_.pop_back();  // the list no longer keeps that removal
      continue;
    }
    // Clearing all data comes back at once; a held result list says so.
    for (PhraseList* list : lists) undo(*list);
    return;
  }
  emit notice(tr("没有可以撤销的删除"));
}

// --- web searches -----------------------------------------------------------------------

void ListsPane::searchResultOnBaidu() {
  searchCurrentPhrase(results(), false);
}
void ListsPane::searchResultOnGoogle() {
  searchCurrentPhrase(results(), true);
}
void ListsPane::searchExportOnBaidu() {
  searchCurrentPhrase(exports(), false);
}
void ListsPane::searchExportOnGoogle() {
  searchCurrentPhrase(exports(), true);
}

void ListsPane::searchCurrentPhrase(const PhraseList& list, bool google) {
  std::string phrase;
  if (!SearchPhrase(list, phrase)) return;
  const std::string url =
      google ? GoogleSearchUrl(googleHost_, phrase) : BaiduSearchUrl(searchHost_, phrase);
  if (urlOpener_) urlOpener_(url);
}

void ListsPane::openInBrowser(const std::string& url) {
  if (browser_ && browser_(url)) return;
  // No browser: the user gets the address to take elsewhere.
  const QString address = QString::fromStdString(url);
  QGuiApplication::clipboard()->setText(address);
  messages_.Tell(tr("没有可以打开网址的浏览器。网址已复制到剪贴板：\n") + address);
}

// --- clipboard and drag and drop --------------------------------------------------------

void ListsPane::copySelectionToClipboard(const PhraseList& list) {
  const std::vector<std::string> selected = SelectedPhrases(list);
  if (selected.empty()) return;  // the clipboard keeps what it holds
  QApplication::clipboard()->setText(PhrasesToText(selected));
}

void ListsPane::copyResultChains() {
  if (results().SelectedCount() == 0) return;  // the clipboard keeps what it holds
  QStringList chains;
  for (int i = 0; i < results().Count(); ++i)
    if (results().Selected(i)) chains << ProvenanceChain(results(), i);
  QApplication::clipboard()->setText(chains.join(QLatin1Char('\n')));
}

void ListsPane::pasteIntoExports() {
  AddPhrases(PhrasesFromText(QApplication::clipboard()->text()), exports());
}

void ListsPane::dragSelectedResults() {
  const std::vector<std::string> selected = SelectedPhrases(results());
  if (selected.empty()) return;
  auto* data = new QMimeData;
  data->setText(PhrasesToText(selected));
  MarkAsListSelection(*data);
  // Qt deletes a drag once it has run; one that never runs goes with the list.
  auto* drag = new QDrag(resultList_->ListBox());
  drag->setMimeData(data);
  if (dragRunner_) dragRunner_(*drag);
}

}  // namespace longtail
