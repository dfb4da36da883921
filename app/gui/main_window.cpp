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
#include "app/gui/export_autosave_controller.h"
#include "app/gui/list_commands.h"
#include "app/gui/lists_pane.h"
#include "app/gui/qt_dispatcher.h"
#include "app/gui/run_panel.h"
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
  runPanel_ = std::make_unique<RunPanel>(this, client_, &frame_->Skin(), settings_);
  adPane_ = new AdPane(*dispatcher_, client_);
  adPane_->setObjectName(QStringLiteral("adPane"));
  adPane_->resize(kClientWidth, 72);
  lq::SetAlign(adPane_, lq::DockAlign::Top);
  lists_ = std::make_unique<ListsPane>(this, client_, &frame_->Skin(), settings_, *messages_);
  runPanel_->createRun(*dispatcher_, lists_->results(), lists_->exports());
  connect(runPanel_.get(), &RunPanel::resultCountChanged, lists_.get(),
          &ListsPane::showResultCount);
  connect(runPanel_.get(), &RunPanel::exportCountChanged, lists_.get(),
          &ListsPane::showExportCount);
  connect(runPanel_.get(), &RunPanel::filterRequested, lists_.get(),
          [this] { lists_->filterResults(runPanel_->MemoLines()); });
  connect(runPanel_.get(), &RunPanel::queryStarted, this,
          [this](const std::vector<std::string>& seeds, const std::string& expansion) {
            // The seeds the query listed are the session's.
            if (!settings_.sessionDir.isEmpty())
              startSession(FreeSessionPath(sessionBasePath()), seeds, expansion);
          });
  connect(runPanel_.get(), &RunPanel::runEnded, this, [this] { finishSession(); });
  exportAutoSave_ = std::make_unique<ExportAutoSaveController>(
      this, &frame_->Skin(), runPanel_->autoSaveRow(), lists_->results(), lists_->exports(),
      *dispatcher_, *messages_, settings_);
  connect(lists_.get(), &ListsPane::exportRequested, exportAutoSave_.get(),
          &ExportAutoSaveController::exportToTextFile);
  connect(exportAutoSave_.get(), &ExportAutoSaveController::autoSaveChanged, this,
          [this] { syncSessionTimer(); });
  // The tick also keeps the session of the run that goes.
  connect(exportAutoSave_.get(), &ExportAutoSaveController::autoSaveTicked, this,
          [this] { keepSession(); });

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
  runPanel_.reset();
  exportAutoSave_.reset();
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
  if (runPanel_->run().Running())
    question = QStringLiteral("查询还在进行。确定要停止查询并退出吗？");
  else if (exportAutoSave_->resultsUnsaved())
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
  adPane_->Navigate(settings_.adUrl);
}

}  // namespace longtail
