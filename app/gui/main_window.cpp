#include "app/gui/main_window.h"

#include <QCloseEvent>
#include <QStringList>

#include "app/gui/ad_pane.h"
#include "app/gui/export_autosave_controller.h"
#include "app/gui/intent_filter_menu.h"
#include "app/gui/lists_pane.h"
#include "app/gui/qt_dispatcher.h"
#include "app/gui/run_board_view.h"
#include "app/gui/run_panel.h"
#include "app/gui/session_controller.h"
#include "app/gui/settings_store.h"
#include "app/gui/window_frame.h"
#include "skin/controls/align_layout.h"

namespace longtail {

namespace {

constexpr int kClientWidth = 822;
constexpr int kClientHeight = 630;

}  // namespace

QString MainWindow::windowCaption() {
  return tr("青岚谷长尾词查询工具V2.0  新增多词查询，查询过滤功能。");
}

MainWindow::MainWindow(MainWindowSettings settings, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(windowCaption());
  frame_ = std::make_unique<WindowFrame>(*this);
  dispatcher_ = std::make_unique<QtDispatcher>(this);
  messages_ = std::make_unique<WindowMessages>(this, &frame_->Skin());
  lq::LqSkinData* skin = &frame_->Skin();

  // The parts are made top to bottom: the order docks their controls and is the focus order.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  new lq::LqAlignLayout(this, [this] { return contentsRect(); });
  lq::SetAlign(client, lq::DockAlign::Client);
  new lq::LqAlignLayout(client);
  runPanel_ = std::make_unique<RunPanel>(this, client, skin, settings);
  adPane_ = new AdPane(*dispatcher_, client);
  adPane_->setObjectName(QStringLiteral("adPane"));
  adPane_->resize(kClientWidth, 72);
  lq::SetAlign(adPane_, lq::DockAlign::Top);
  lists_ = std::make_unique<ListsPane>(this, client, skin, settings, *messages_);
  runPanel_->createRun(*dispatcher_, lists_->results(), lists_->exports());
  // The pane shows the run board unless an advertisement page is shown.
  HarvestRun& run = runPanel_->run();
  auto* board = new RunBoardView(
      adPane_, skin,
      {[&run] { return run.Running(); }, [&run](auto now) { return run.ChainStatuses(now); }},
      lists_->results(), lists_->intentClassifier());
  adPane_->SetIdleView(board);
  connect(runPanel_.get(), &RunPanel::queryStarted, board, &RunBoardView::runStarted);
  connect(runPanel_.get(), &RunPanel::runResumed, board, &RunBoardView::runStarted);
  connect(board, &RunBoardView::groupChosen, lists_.get(),
          [this](IntentGroup group) { lists_->intentFilter().choose(IntentGroups::Of(group)); });
  exportAutoSave_ = std::make_unique<ExportAutoSaveController>(this, skin, runPanel_->autoSaveRow(),
                                                               lists_->results(), lists_->exports(),
                                                               *dispatcher_, *messages_, settings);

  frame_->SetClientSize(kClientWidth, kClientHeight);
  adPane_->Navigate(settings.adUrl);
  loadSettings(settings.settingsFile);
  sessions_ = std::make_unique<SessionController>(this, settings, settingsStore_.get(), *runPanel_,
                                                  lists_->results(), *exportAutoSave_, *messages_);
  wireParts();
  setFocusOrder();
}

// Tab goes through the controls as they are read: the run panel, then the lists pane.
void MainWindow::setFocusOrder() {
  std::vector<QWidget*> order = runPanel_->focusOrder();
  for (QWidget* control : lists_->focusOrder()) order.push_back(control);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

MainWindow::~MainWindow() {
  saveSettings();
  // A run that still goes can be resumed at the next start.
  sessions_->interrupt(false);
  // The parts go before the controls they drive. Downloads still running are cancelled
  // without delivering their events; an auto-save in progress is waited for.
  sessions_.reset();
  runPanel_.reset();
  exportAutoSave_.reset();
  lists_.reset();
  // The frame and the controls are bound to the frame's skin, a member: they go while it
  // lives rather than in QWidget's destructor, after the members.
  while (!children().isEmpty()) delete children().constFirst();
}

void MainWindow::wireParts() {
  // The run's counts show over the lists; the filter button filters the results by the memo.
  connect(runPanel_.get(), &RunPanel::resultCountChanged, lists_.get(),
          &ListsPane::showResultCount);
  connect(runPanel_.get(), &RunPanel::exportCountChanged, lists_.get(),
          &ListsPane::showExportCount);
  connect(runPanel_.get(), &RunPanel::filterRequested, lists_.get(),
          [this] { lists_->filterResults(runPanel_->MemoLines()); });
  // What the lists' commands removed or put back shows in the status line; the result
  // list's removals wait for the run to end before they can be undone.
  connect(lists_.get(), &ListsPane::notice, runPanel_.get(), &RunPanel::showNotice);
  connect(exportAutoSave_.get(), &ExportAutoSaveController::notice, runPanel_.get(),
          &RunPanel::showNotice);
  lists_->setRunGoing([this] { return runPanel_->run().Running(); });
  connect(runPanel_.get(), &RunPanel::queryStarted, lists_.get(), &ListsPane::noteQueryCleared);
  // The lists' export button, menu item and key.
  connect(lists_.get(), &ListsPane::exportRequested, exportAutoSave_.get(),
          &ExportAutoSaveController::exportToTextFile);
  // A run's session is kept from its start to its end, at the auto-save's ticks while
  // auto-save runs.
  connect(runPanel_.get(), &RunPanel::queryStarted, sessions_.get(),
          &SessionController::startForQuery);
  connect(runPanel_.get(), &RunPanel::runEnded, sessions_.get(), &SessionController::finish);
  connect(exportAutoSave_.get(), &ExportAutoSaveController::autoSaveChanged, sessions_.get(),
          &SessionController::syncTimer);
  connect(exportAutoSave_.get(), &ExportAutoSaveController::autoSaveTicked, sessions_.get(),
          &SessionController::keepSession);
}

lq::LqSkinData& MainWindow::skinData() {
  return frame_->Skin();
}

void MainWindow::setMessages(Messages messages) {
  messages_->Replace(std::move(messages));
}

// The parts' settings and the window's place are read once the window is built and
// written when it goes.
void MainWindow::loadSettings(const QString& file) {
  if (file.isEmpty()) return;
  settingsStore_ = std::make_unique<SettingsStore>(file);
  runPanel_->bindSettings(*settingsStore_);
  exportAutoSave_->bindSettings(*settingsStore_);
  settingsStore_->Load();
  frame_->RestorePlace(*settingsStore_);
}

void MainWindow::saveSettings() {
  if (!settingsStore_) return;
  frame_->RememberPlace(*settingsStore_);
  settingsStore_->Save();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  QStringList reasons;
  const bool running = runPanel_->run().Running();
  if (running)
    reasons << (sessions_->sessionFile().isEmpty()
                    ? tr("查询还在进行，退出会停止查询。")
                    : tr("查询还在进行。退出会停止查询，下次启动时可以继续这次查询。"));
  else if (exportAutoSave_->resultsUnsaved())
    reasons << tr("长尾词列表还没有保存或导出。");
  if (exportAutoSave_->exportsUnsaved()) reasons << tr("导出列表还没有导出到文件。");
  if (!reasons.isEmpty() && !messages_->Confirm(reasons.join(QLatin1Char('\n')) +
                                                QLatin1Char('\n') + tr("确定要退出吗？"))) {
    event->ignore();
    return;
  }
  // The run stops for the close. Its session and the auto-save file are both written from
  // the list as it stands now, before another answer can come in, so that they agree.
  sessions_->interrupt(true);
  exportAutoSave_->saveForClose(true);
  if (running) runPanel_->stopQuery();
  QWidget::closeEvent(event);
}

}  // namespace longtail
