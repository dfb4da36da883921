#include "app/gui/export_autosave_controller.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

#include "app/gui/control_bindings.h"
#include "app/gui/error_display.h"
#include "app/gui/export_autosave.h"
#include "app/gui/preferences.h"
#include "app/gui/skinned_controls.h"
#include "app/gui/window_messages.h"
#include "app/gui/window_settings.h"
#include "app/gui/write_failure.h"
#include "app/gui/write_failure_notices.h"
#include "harvest/files/phrase_provenance.h"
#include "skin/controls/check_radio_box.h"
#include "skin/controls/edit.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/spin_edit.h"
#include "skin/qt/qt_timer.h"

namespace longtail {

namespace {

// Off unless asked for: QT_LOGGING_RULES="longtail.autosave.debug=true".
Q_LOGGING_CATEGORY(autoSaveLog, "longtail.autosave", QtInfoMsg)

QString WithTrailingSeparator(QString dir) {
  dir = QDir::toNativeSeparators(dir);
  if (!dir.endsWith(QDir::separator())) dir += QDir::separator();
  return dir;
}

// The user's documents folder; home when it was never made (a save there would fail).
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The folder auto-save starts with until one is remembered.
QString DefaultAutoSaveFolder(const QString& configured) {
  return WithTrailingSeparator(configured.isEmpty() ? DocumentsFolder() : configured);
}

// A folder as typed: "~" is the home folder, a relative path is taken from home.
QString TypedFolder(const QString& typed) {
  QString path = QDir::fromNativeSeparators(typed.trimmed());
  if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
    path = QDir::homePath() + path.mid(1);
  return QDir::cleanPath(QDir::home().absoluteFilePath(path));
}

}  // namespace

ExportAutoSaveController::ExportAutoSaveController(QWidget* window, lq::LqSkinData* skin,
                                                   const AutoSaveRow& row, PhraseList& results,
                                                   const PhraseList& exports,
                                                   Dispatcher& dispatcher, WindowMessages& messages,
                                                   const MainWindowSettings& settings)
    : row_(row), results_(results), exports_(exports), messages_(messages) {
  // The file-name edit is the window's own and lies over the top panel.
  row_.fileEdit->raise();
  buildDialogs(window, skin);
  buildSchedule(window, dispatcher);
  // A folder set by the program is in force at once; a typed one once the typing ends
  // (Enter or leaving the box) and it is found to be a folder.
  connect(row_.folderEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!row_.folderEdit->isModified()) folderInForce_ = text;
  });
  for (auto finished : {&QLineEdit::editingFinished, &QLineEdit::returnPressed})
    connect(row_.folderEdit, finished, this,
            Guarded(this, &ExportAutoSaveController::takeTypedFolder));
  row_.folderEdit->setText(DefaultAutoSaveFolder(settings.autoSaveDir));
}

ExportAutoSaveController::~ExportAutoSaveController() = default;

void ExportAutoSaveController::buildDialogs(QWidget* window, lq::LqSkinData* skin) {
  saveDialog_ = new lq::LqSkinSaveDialog(window);
  saveDialog_->setObjectName(QStringLiteral("saveDialog"));
  saveDialog_->SkinData = skin;
  saveDialog_->CtrlSkinData = skin;
  saveDialog_->Title = tr("导出到文件");
  saveDialog_->Filter = ExportFileTypes();
  saveDialog_->FilterIndex = 1;
  // The first export offers the user's documents; later ones the last export's folder.
  saveDialog_->InitialDir = DocumentsFolder();
  saveDialog_->LVHeaderSkinDataName = "button";
  // A new folder that cannot be made goes to the application's error display.
  saveDialog_->SetErrorPresenter(
      [](const QString& text) { ShowApplicationError(text, QApplication::activeWindow()); });
  saveDialog_->OverwritePromt = true;
  saveDialog_->SetOverwriteQuestion(
      [this](const QString& question) { return messages_.Confirm(question); });

  folderDialog_ = new lq::LqSkinSelectDirectoryDialog(window);
  folderDialog_->setObjectName(QStringLiteral("folderDialog"));
  folderDialog_->SkinData = skin;
  folderDialog_->CtrlSkinData = skin;
  folderDialog_->Title = tr("选择目录");
  folderDialog_->ShowToolBar = false;
}

void ExportAutoSaveController::buildSchedule(QWidget* window, Dispatcher& dispatcher) {
  auto timer = std::make_unique<lq::QtTimer>(
      Guarded(this, &ExportAutoSaveController::autoSaveResults), window);
  timer->qTimer().setObjectName(QStringLiteral("autoSaveTimer"));
  timer->qTimer().setInterval(5000);
  timer_ = std::move(timer);

  AutoSaveSchedule::Sources sources;
  sources.directory = [this] { return LocalPath(folderInForce_); };
  sources.fileName = [this] { return LocalPath(row_.fileEdit->text()); };
  sources.phrases = [this] {
    autoSaveTakenCount_ = results_.Count();
    return results_.Share();
  };
  sources.saved = [this](bool written) {
    if (written) resultsWrittenCount_ = autoSaveTakenCount_;
  };
  sources.reportError = [this](const std::string& error) {
    messages_.WriteFailures().Show(WriteFailureNotices::File::AutoSave, error);
  };
  sources.debugLog = [](const std::string& text) { qCDebug(autoSaveLog, "%s", text.c_str()); };
  schedule_ = std::make_unique<AutoSaveSchedule>(*timer_, dispatcher, std::move(sources));
  schedule_->SetPeriodSeconds(static_cast<int>(row_.periodEdit->Value()));

  // Wired once the schedule exists: each of these events reaches it.
  connect(row_.box, &lq::LqSkinCheckRadioBox::clicked, this,
          Guarded(this, &ExportAutoSaveController::applyAutoSaveSwitch));
  connect(row_.chooseFolderButton, &lq::LqSkinButton::clicked, this,
          Guarded(this, &ExportAutoSaveController::chooseAutoSaveFolder));
  connect(row_.periodEdit, &lq::LqSkinSpinEdit::changed, this,
          Guarded(this, &ExportAutoSaveController::applyAutoSavePeriod));
}

void ExportAutoSaveController::bindSettings(SettingsStore& s) {
  s.Bind<QString>(
      prefs::kAutoSaveFolder, [this] { return folderInForce_; },
      [this](const QString& folder) { row_.folderEdit->setText(folder); });
  BindEdit(s, prefs::kAutoSaveFileName, row_.fileEdit);
  BindSpinEdit(s, prefs::kAutoSavePeriodSeconds, row_.periodEdit);
  // Read last: switching on needs the folder, which must still be there.
  s.Bind<bool>(
      prefs::kAutoSaveEnabled, [this] { return row_.box->Checked(); },
      [this](const bool& on) {
        if (on) switchAutoSaveOnIfFolderExists();
      });
  s.Bind<QString>(
      prefs::kExportFolder,
      [this] {
        const QString file = saveDialog_->FileName();
        return file.isEmpty() ? saveDialog_->InitialDir : QFileInfo(file).absolutePath();
      },
      [this](const QString& dir) { saveDialog_->InitialDir = dir; });
  s.Bind<int>(
      prefs::kExportType, [this] { return saveDialog_->FilterIndex; },
      [this](const int& type) {
        if (type >= 1 && type <= static_cast<int>(ResultFormats().size()))
          saveDialog_->FilterIndex = type;
      });
}

// A remembered folder that is gone is reported once, after the window is up, and
// auto-save stays off until the user switches it on again (choosing a folder first).
void ExportAutoSaveController::switchAutoSaveOnIfFolderExists() {
  const QString folder = folderInForce_;
  if (QFileInfo(folder).isDir()) {
    row_.box->SetChecked(true);
    return;
  }
  QTimer::singleShot(0, this, [this, folder] {
    messages_.ShowError(
        tr("自动保存的文件夹已不存在：%1\n自动保存已关闭，请重新选择文件夹").arg(folder));
  });
}

bool ExportAutoSaveController::resultsUnsaved() const {
  return results_.Count() > 0 && results_.Count() != resultsWrittenCount_;
}
bool ExportAutoSaveController::exportsUnsaved() const {
  return exports_.Count() > 0 &&
         (exports_.Count() != exportsWrittenCount_ || exports_.EditCount() != exportsWrittenEdits_);
}

void ExportAutoSaveController::saveForClose(bool tellFailure) {
  if (!schedule_->Running()) return;
  timer_->stop();
  std::string error;
  if (!schedule_->SaveNow(error) && tellFailure)
    messages_.ShowError(tr("自动保存没能写入：%1").arg(FailureInWords(ReadWriteFailure(error))));
}

bool ExportAutoSaveController::autoSaveChecked() const {
  return row_.box->Checked();
}
QString ExportAutoSaveController::autoSaveFolder() const {
  return folderInForce_;
}
QString ExportAutoSaveController::autoSaveFileName() const {
  return row_.fileEdit->text();
}

void ExportAutoSaveController::exportToTextFile() {
  // Phrases copied into the export list took their origins with them.
  if (!ExportResultList(
          *saveDialog_, exports_.Items(),
          [this](const QString& error) { messages_.ShowError(error); }, ProvenanceIn(exports_)))
    return;
  resultsWrittenCount_ = results_.Count();
  exportsWrittenCount_ = exports_.Count();
  exportsWrittenEdits_ = exports_.EditCount();
  emit notice(tr("已保存 %n 个关键词到 %1", nullptr, exports_.Count())
                  .arg(QDir::toNativeSeparators(saveDialog_->FileName())));
}

void ExportAutoSaveController::applyAutoSaveSwitch() {
  schedule_->SetEnabled(row_.box->Checked());
  emit autoSaveChanged();
}

void ExportAutoSaveController::chooseAutoSaveFolder() {
  // The dialog opens at the folder the box names.
  folderDialog_->Directory = TypedFolder(row_.folderEdit->text());
  if (folderDialog_->Execute())
    row_.folderEdit->setText(WithTrailingSeparator(folderDialog_->Directory));
}

// A folder that is not there is refused with its reason, and the box shows the folder in
// force again; auto-save never writes to a folder the user did not see accepted.
void ExportAutoSaveController::takeTypedFolder() {
  if (!row_.folderEdit->isModified()) return;
  const QString typed = row_.folderEdit->text().trimmed();
  const QString folder = TypedFolder(typed);
  if (typed.isEmpty() || !QFileInfo(folder).isDir()) {
    row_.folderEdit->setText(folderInForce_);
    messages_.ShowError(tr("文件夹不存在：%1\n自动保存仍然保存到：%2").arg(typed, folderInForce_));
    return;
  }
  row_.folderEdit->setText(WithTrailingSeparator(folder));
}

void ExportAutoSaveController::applyAutoSavePeriod() {
  schedule_->SetPeriodSeconds(static_cast<int>(row_.periodEdit->Value()));
  emit autoSaveChanged();
}

void ExportAutoSaveController::autoSaveResults() {
  schedule_->Tick();
  emit autoSaveTicked();
}

}  // namespace longtail
