#include "app/gui/lists_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDrag>
#include <QMimeData>
#include <QUrl>

#include "app/gui/list_commands.h"
#include "app/gui/phrase_transfer.h"
#include "app/gui/shortcuts.h"
#include "app/gui/skinned_controls.h"
#include "app/gui/window_messages.h"
#include "app/gui/window_settings.h"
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
  auto* exportButton =
      Button(commandBar, data, "exportButton", tr("导出为TXT文本文件"), {416, 12, 121, 25});
  exportButton->setToolTip(HintWithKeys(tr("导出为文本文件"), ExportKeys()));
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
  auto makeList = [&](QWidget* parent, const char* name, PhraseList*& items) {
    auto phrases = std::make_unique<PhraseList>();
    items = phrases.get();
    auto* list = Skinned(new lq::LqSkinListBox(std::move(phrases), parent), data, "listbox", name);
    list->SetMultiSelect(true);
    list->SetExtandedSelect(true);
    lq::SetAlign(list, lq::DockAlign::Client);
    return list;
  };
  auto* resultGroup = Skinned(new lq::LqSkinGroupBox(client), data, "groupbox", "resultGroup");
  resultGroup->SetCaptionMode(true);
  resultGroup->SetCaption(tr("长尾词列表"));
  resultGroup->SetSize(409, 341);
  lq::SetAlign(resultGroup, lq::DockAlign::Left);
  resultList_ = makeList(resultGroup, "resultList", results_);
  resultList_->SetUseSkinItemHeight(false);
  resultList_->SetDefaultItemHeight(20);
  resultCountLabel_ = Label(resultGroup, data, "resultCountLabel", QStringLiteral("(0)"));
  resultCountLabel_->move(10, 1);

  auto* splitter = Skinned(new lq::LqSkinSplitter(client), data, "vsplitter", "listSplitter");
  splitter->resize(10, 341);
  splitter->SetAlign(lq::DockAlign::Left);

  auto* exportGroup = Skinned(new lq::LqSkinGroupBox(client), data, "groupbox", "exportGroup");
  exportGroup->SetCaptionMode(true);
  exportGroup->SetCaption(tr("导出列表"));
  lq::SetAlign(exportGroup, lq::DockAlign::Client);
  exportList_ = makeList(exportGroup, "exportList", exports_);
  exportCountLabel_ = Label(exportGroup, data, "exportCountLabel", QStringLiteral("(0)"));
  exportCountLabel_->move(10, 1);

  connect(resultList_, &lq::LqSkinListBox::itemDoubleClicked, this,
          Guarded(this, &ListsPane::copyCurrentToExport));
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
  resultMenu_ = new lq::LqSkinPopupMenu(window);
  resultMenu_->setObjectName(QStringLiteral("resultMenu"));
  resultMenu_->SkinData = skin;
  item(resultMenu_, "copySelectedItem", tr("所选关键词导出到导出列表"),
       &ListsPane::copySelectedToExport);
  copyAllItem_ =
      item(resultMenu_, "copyAllItem", tr("导出所有关键词到导出列表"), &ListsPane::copyAllToExport);
  item(resultMenu_, "deleteSelectedItem", tr("删除选中关键词"), &ListsPane::deleteSelectedResults);
  item(resultMenu_, "clearItem", tr("清空所有关键词"), &ListsPane::clearResults);
  item(resultMenu_, "baiduSearchItem", tr("到百度搜索"), &ListsPane::searchResultOnBaidu);
  item(resultMenu_, "googleSearchItem", tr("到谷歌搜索"), &ListsPane::searchResultOnGoogle);

  exportMenu_ = new lq::LqSkinPopupMenu(window);
  exportMenu_->setObjectName(QStringLiteral("exportMenu"));
  exportMenu_->SkinData = skin;
  item(exportMenu_, "deleteSelectedItem", tr("删除选中关键词"), &ListsPane::deleteSelectedExports);
  item(exportMenu_, "clearItem", tr("清空列表"), &ListsPane::clearExports);
  item(exportMenu_, "exportToFileItem", tr("导出为TXT文件(&O)"), &ListsPane::exportRequested);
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

void ListsPane::showResultCount(const QString& text) {
  resultCountLabel_->SetCaption(text);
}
void ListsPane::showExportCount(const QString& text) {
  exportCountLabel_->SetCaption(text);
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

// --- list commands ----------------------------------------------------------------------

void ListsPane::filterResults(const std::vector<std::string>& lines) {
  FilterPhrases(results(), lines);
}
void ListsPane::copyCurrentToExport() {
  CopyCurrentPhrase(results(), exports());
}
void ListsPane::deleteCurrentExport() {
  DeleteCurrentPhrase(exports());
}
void ListsPane::copySelectedToExport() {
  CopySelectedPhrases(results(), exports());
}
void ListsPane::copyAllToExport() {
  CopyAllPhrases(results(), exports());
}
void ListsPane::deleteSelectedResults() {
  results().DeleteSelected();
}
void ListsPane::deleteSelectedExports() {
  exports().DeleteSelected();
}
void ListsPane::clearResults() {
  resultList_->Clear();
}
void ListsPane::clearExports() {
  exportList_->Clear();
}
void ListsPane::clearAllLists() {
  if (results().Count() + exports().Count() > 0 &&
      !messages_.Confirm(QStringLiteral("确定要清空长尾词列表和导出列表中的全部数据吗？")))
    return;
  resultList_->Clear();
  exportList_->Clear();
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
  messages_.Tell(QStringLiteral("没有可以打开网址的浏览器。网址已复制到剪贴板：\n") + address);
}

// --- clipboard and drag and drop --------------------------------------------------------

void ListsPane::copySelectionToClipboard(const PhraseList& list) {
  const std::vector<std::string> selected = SelectedPhrases(list);
  if (selected.empty()) return;  // the clipboard keeps what it holds
  QApplication::clipboard()->setText(PhrasesToText(selected));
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
