#include "app/gui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "app/gui/ad_pane.h"
#include "app/gui/error_display.h"
#include "app/gui/error_notice.h"
#include "app/gui/export_autosave.h"
#include "app/gui/list_commands.h"
#include "app/gui/lists_pane.h"
#include "app/gui/qt_dispatcher.h"
#include "app/gui/run_session.h"
#include "app/gui/session_files.h"
#include "app/gui/settings_store.h"
#include "app/gui/source_picker.h"
#include "app/gui/window_frame.h"
#include "harvest/run/excluded_words.h"
#include "skin/controls/align_layout.h"
#include "skin/controls/check_radio_box.h"
#include "skin/controls/edit.h"
#include "skin/controls/list_box.h"
#include "skin/controls/memo.h"
#include "skin/controls/scroll_bar.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_labels.h"
#include "skin/controls/skin_panel.h"
#include "skin/controls/spin_edit.h"
#include "skin/frame/menu_item.h"
#include "skin/frame/popup_menu.h"

namespace longtail {

namespace {

constexpr int kClientWidth = 822;
constexpr int kClientHeight = 630;

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

QString MainWindow::windowCaption() {
  return tr("青岚谷长尾词查询工具V2.0  新增多词查询，查询过滤功能。");
}

MainWindow::MainWindow(MainWindowSettings settings, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(windowCaption());
  frame_ = std::make_unique<WindowFrame>(*this);
  dispatcher_ = std::make_unique<QtDispatcher>(this);
  messages_ = std::make_unique<WindowMessages>(this, &frame_->Skin());

  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  new lq::LqAlignLayout(this, [this] { return contentsRect(); });
  lq::SetAlign(client_, lq::DockAlign::Client);
  new lq::LqAlignLayout(client_);
  buildTopPanel();
  adPane_ = new AdPane(*dispatcher_, client_);
  adPane_->setObjectName(QStringLiteral("adPane"));
  adPane_->resize(kClientWidth, 72);
  lq::SetAlign(adPane_, lq::DockAlign::Top);
  lists_ = std::make_unique<ListsPane>(this, client_, &frame_->Skin(), settings_, *messages_);
  autoSaveFileEdit_->raise();

  HarvestEndpoints endpoints;
  endpoints.suggestHost = settings_.suggestHost;
  endpoints.searchHost = settings_.searchHost;
  if (!settings_.demoHost.empty())
    for (const Source& source : AllSources())
      endpoints.bases[source.id] = "http://" + settings_.demoHost;
  run_ = std::make_unique<HarvestRun>(*dispatcher_, lists_->results(),
                                      static_cast<HarvestHost&>(*this), endpoints);
  buildTimers();
  buildExportAutoSave();
  buildKeys();

  frame_->SetClientSize(kClientWidth, kClientHeight);
  showStartValues();
  buildSettings();
  loadSettings();
  buildSessions();
}

MainWindow::~MainWindow() {
  saveSettings();
  // A run that still goes can be resumed at the next start.
  interruptSession(false);
  // Downloads still running are cancelled without delivering their events.
  run_.reset();
  autoSaveSchedule_.reset();
  // The frame and the controls are bound to the frame's skin, a member: they go while it lives
  // rather than in QWidget's destructor, after the members.
  const QObjectList owned = children();
  std::vector<QPointer<QObject>> guarded(owned.begin(), owned.end());
  for (const QPointer<QObject>& child : guarded) delete child.data();
}

void MainWindow::setMessages(Messages messages) {
  messages_->Replace(std::move(messages));
}

lq::LqSkinData& MainWindow::skinData() {
  return frame_->Skin();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  QString question;
  if (run_->Running())
    question = QStringLiteral("查询还在进行。确定要停止查询并退出吗？");
  else if (lists_->results().Count() > 0 && lists_->results().Count() != resultsWrittenCount_)
    question = QStringLiteral("长尾词列表还没有保存或导出。确定要退出吗？");
  if (!question.isEmpty() && !messages_->Confirm(question)) {
    event->ignore();
    return;
  }
  interruptSession(true);
  QWidget::closeEvent(event);
}

// The folder edit starts at the default auto-save folder with its trailing separator; the
// pane loads its page.
void MainWindow::showStartValues() {
  autoSaveFolderEdit_->setText(defaultAutoSaveFolder());
  adPane_->Navigate(settings_.adUrl);
}

// --- the harvest run ------------------------------------------------------------------

void MainWindow::startQuery() {
  const bool wasRunning = run_->Running();
  const std::string expansion = expandBox_->Checked() ? "abcdefghijklmnopqrstuvwxyz" : "";
  if (!wasRunning) {
    HarvestEndpoints endpoints = run_->Endpoints();
    endpoints.sources = sourcePicker_->Chosen();
    run_->SetEndpoints(std::move(endpoints));
    run_->SetExpansion(expansion);
  }
  run_->Query();
  syncQueryButton();
  // Query lists the memo lines as the run's seeds, so they are the session's.
  if (!wasRunning && run_->Running() && !settings_.sessionDir.isEmpty())
    startSession(FreeSessionPath(sessionBasePath()), MemoLines(), expansion);
}

void MainWindow::syncQueryButton() {
  if (run_) queryButton_->setEnabled(!run_->Running());
}
void MainWindow::stopQuery() {
  run_->Stop();
}

bool MainWindow::BroadRelevance() const {
  return broadRelevanceBox_->Checked();
}
bool MainWindow::MustContain() const {
  return mustContainBox_->Checked();
}

std::vector<std::string> MainWindow::MemoLines() const {
  std::vector<std::string> lines;
  for (const QString& line : seedsMemo_->Lines()) lines.push_back(line.toStdString());
  return lines;
}

void MainWindow::ShowStatus(const std::string& text) {
  statusPanel_->SetCaption(FromUtf8(text));
  syncQueryButton();  // a run reports its start and its end here
  if (run_ && !run_->Running()) finishSession();
}

void MainWindow::SetResultCountLabel(const std::string& text) {
  lists_->showResultCount(FromUtf8(text));
}

void MainWindow::SetExportCountLabel(const std::string& text) {
  lists_->showExportCount(FromUtf8(text));
}

RequestPolicy MainWindow::Policy() const {
  RequestPolicy policy;
  policy.delay = std::chrono::milliseconds(static_cast<long long>(pacingDelayEdit_->Value()));
  return policy;
}

std::vector<std::string> MainWindow::ExcludeWords() const {
  return SplitExcludeWords(excludeEdit_->text().toStdString());
}

int MainWindow::MaxDepth() const {
  return static_cast<int>(maxDepthEdit_->Value());
}

int MainWindow::ExportCount() const {
  return lists_->exports().Count();
}

void MainWindow::filterResultsByMemo() {
  lists_->filterResults(MemoLines());
}

}  // namespace longtail
