#include "app/gui/run_panel.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QStringList>
#include <QTimer>

#include "app/gui/control_bindings.h"
#include "app/gui/preferences.h"
#include "app/gui/shortcuts.h"
#include "app/gui/skinned_controls.h"
#include "app/gui/source_picker.h"
#include "app/gui/ui_language.h"
#include "app/gui/width_anchors.h"
#include "app/gui/window_settings.h"
#include "harvest/files/session_file.h"
#include "harvest/run/excluded_words.h"
#include "harvest/store/seeds.h"
#include "skin/controls/align_layout.h"
#include "skin/controls/check_radio_box.h"
#include "skin/controls/edit.h"
#include "skin/controls/memo.h"
#include "skin/controls/scroll_bar.h"
#include "skin/controls/skin_panel.h"
#include "skin/controls/spin_edit.h"

namespace longtail {

namespace {

// How long a notice of the window holds the status line against the run's statuses.
constexpr int kNoticeMs = 4000;
// The width the top panel's controls are placed for.
constexpr int kDesignWidth = 822;

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

QString Joined(const std::vector<std::string>& items, const QString& separator) {
  QStringList parts;
  for (const std::string& item : items) parts << QString::fromStdString(item);
  return parts.join(separator);
}

lq::LqSkinCheckRadioBox* CheckBox(QWidget* parent, lq::LqSkinData* data, const char* objectName,
                                  const QString& caption, const QRect& bounds, bool checked) {
  auto* box = Skinned(new lq::LqSkinCheckRadioBox(parent), data, "checkbox", objectName);
  box->SetCaption(caption);
  box->SetChecked(checked);
  box->SetBounds(bounds);
  return box;
}

// The buttons of the top panel draw their Chinese captions in their own font; English
// captions keep the skin's button font, as every other button of the window does.
void UseOwnFont(lq::LqSkinXFormButton* button) {
  if (CurrentUiLanguage() != UiLanguage::Chinese) return;
  lq::LqFont font;
  font.name = QStringLiteral("宋体");
  font.height = 12;
  font.color = lq::RGB(0, 0, 0);
  button->SetDefaultFont(font);
  button->SetUseSkinFont(false);
  button->SetUseSkinFontColor(false);
}

}  // namespace

RunPanel::RunPanel(QWidget* window, QWidget* client, lq::LqSkinData* skin,
                   const MainWindowSettings& settings)
    : pacingHost_(settings.PacingHost()) {
  endpoints_.suggestHost = settings.suggestHost;
  endpoints_.searchHost = settings.searchHost;
  if (!settings.demoHost.empty())
    for (const Source& source : AllSources())
      endpoints_.bases[source.id] = "http://" + settings.demoHost;

  auto* topPanel = Skinned(new lq::LqSkinPanel(client), skin, "panel", "topPanel");
  topPanel->SetBorderStyle(lq::BevelStyle::Frame);
  topPanel->SetSize(kDesignWidth, 169);
  lq::SetAlign(topPanel, lq::DockAlign::Top);
  buildSeeds(topPanel, skin);
  buildOptions(topPanel, client, skin);
  buildKeys(window);
  // The classic hosts given: the classic pair is the first start's choice, as before.
  if (!settings.suggestHost.empty() || !settings.searchHost.empty())
    sourcePicker_->Choose(kClassicSources);
}

RunPanel::~RunPanel() = default;

// Seeds on the left: the memo with its scroll bar, and the live filters in the free column
// under the caption.
void RunPanel::buildSeeds(QWidget* topPanel, lq::LqSkinData* data) {
  auto* seedsPanel = Skinned(new lq::LqSkinPanel(topPanel), data, "panel", "seedsPanel");
  seedsPanel->SetBorderStyle(lq::BevelStyle::None);
  seedsPanel->SetSize(336, 169);
  lq::SetAlign(seedsPanel, lq::DockAlign::Left);
  Label(seedsPanel, data, "seedsLabel", tr("输入关键词"))->move(19, 15);
  Label(seedsPanel, data, "excludeLabel", tr("排除词"))->move(19, 48);
  excludeEdit_ = Skinned(new lq::LqSkinEdit(seedsPanel), data, "edit", "excludeEdit");
  excludeEdit_->setGeometry(8, 64, 82, 21);
  Label(seedsPanel, data, "maxDepthLabel", tr("最大深度"))->move(19, 98);
  maxDepthEdit_ = Skinned(new lq::LqSkinSpinEdit(seedsPanel), data, "spinedit", "maxDepthEdit");
  maxDepthEdit_->SetValueType(lq::SpinValueType::Integer);
  maxDepthEdit_->SetMinValue(0);
  maxDepthEdit_->SetMaxValue(PhraseOrigin::kDeepest);
  maxDepthEdit_->SetIncrement(1);
  maxDepthEdit_->SetValue(0);
  maxDepthEdit_->SetBounds(QRect(8, 114, 64, 21));
  auto* note = Label(seedsPanel, data, "seedsNoteLabel", tr("注意：每行一词。"));
  note->SetAutoSize(false);
  note->SetAlignment(Qt::AlignHCenter);
  note->resize(336, 14);
  lq::SetAlign(note, lq::DockAlign::Bottom);
  // Right-docked controls are placed from the right edge in creation order: the scroll
  // bar on the outside, the memo next to it.
  auto* scrollBar =
      Skinned(new lq::LqSkinScrollBar(seedsPanel), data, "vscrollbar", "seedsScrollBar");
  scrollBar->SetKind(lq::ScrollBarKind::Vertical);
  scrollBar->SetSize(19, 154);
  scrollBar->setEnabled(false);
  lq::SetAlign(scrollBar, lq::DockAlign::Right);
  seedsMemo_ = Skinned(new lq::LqSkinBorderlessMemo(seedsPanel), data, "memo", "seedsMemo");
  lq::LqFont memoFont;
  memoFont.name = QStringLiteral("Arial");
  memoFont.height = 14;
  seedsMemo_->SetDefaultFont(memoFont);
  // Long seeds wrap: the memo has no horizontal bar to scroll them with.
  seedsMemo_->SetScrollBars(lq::ScrollBars::Vertical);
  seedsMemo_->SetVScrollBar(scrollBar);
  seedsMemo_->resize(224, 154);
  lq::SetAlign(seedsMemo_, lq::DockAlign::Right);
}

// The run's commands and options on the right, with the auto-save row among them.
void RunPanel::buildOptions(QWidget* topPanel, QWidget* client, lq::LqSkinData* data) {
  queryButton_ = Button(topPanel, data, "queryButton", tr("查询"), {344, 10, 73, 22});
  stopButton_ = Button(topPanel, data, "stopButton", tr("停止"), {424, 10, 73, 22});
  Label(topPanel, data, "broadRelevanceNoteLabel",
        tr("注意：广泛相关最后可能根本不相关，不过可以过滤了。"))
      ->move(512, 14);
  broadRelevanceBox_ = CheckBox(
      topPanel, data, "broadRelevanceBox",
      tr("广泛相关（如：关键词\"QQ空间\"，找到空间、51，则继续穷举和\"空间\"、\"51\"相关的词。）"),
      {341, 35, 479, 25}, true);  // ends inside the top panel's frame
  mustContainBox_ = CheckBox(topPanel, data, "mustContainBox", tr("长尾词必须包含关键词"),
                             {341, 57, 484, 25}, false);
  AutoSaveRow& row = autoSaveRow_;
  row.box =
      CheckBox(topPanel, data, "autoSaveBox", tr("自动保存文本到"), {342, 79, 107, 25}, false);
  row.folderEdit = Skinned(new lq::LqSkinEdit(topPanel), data, "edit", "autoSaveFolderEdit");
  row.folderEdit->setGeometry(450, 81, 215, 21);
  row.chooseFolderButton =
      Button(topPanel, data, "chooseFolderButton", QStringLiteral("..."), {755, 80, 30, 22});
  row.periodEdit =
      Skinned(new lq::LqSkinSpinEdit(topPanel), data, "spinedit", "autoSavePeriodEdit");
  row.periodEdit->SetValueType(lq::SpinValueType::Integer);
  row.periodEdit->SetIncrement(1);
  row.periodEdit->SetValue(5);
  row.periodEdit->SetBounds(QRect(670, 103, 57, 21));
  auto* periodLabel = Label(topPanel, data, "autoSavePeriodLabel", tr("秒保存一次"));
  periodLabel->move(736, 108);
  // The pacing delay sits right of the short must-contain caption; it is read whenever a
  // request is about to go out.
  auto* pacingLabel = Label(topPanel, data, "pacingLabel", tr("每次查询间隔"));
  pacingLabel->move(530, 62);
  pacingDelayEdit_ = Skinned(new lq::LqSkinSpinEdit(topPanel), data, "spinedit", "pacingDelayEdit");
  pacingDelayEdit_->SetValueType(lq::SpinValueType::Integer);
  pacingDelayEdit_->SetMinValue(0);
  pacingDelayEdit_->SetMaxValue(60000);
  pacingDelayEdit_->SetIncrement(100);
  pacingDelayEdit_->SetValue(static_cast<double>(DefaultPacingDelay(pacingHost_).count()));
  pacingDelayEdit_->SetBounds(QRect(610, 58, 64, 21));
  auto* pacingUnitLabel = Label(topPanel, data, "pacingUnitLabel", tr("毫秒"));
  pacingUnitLabel->move(680, 62);
  filterButton_ = Button(topPanel, data, "filterButton", tr("过滤【不包含】左边列表关键词的长尾词"),
                         {344, 106, 305, 22});
  statusPanel_ = Skinned(new lq::LqSkinStatusPanel(topPanel), data, "statuspanel", "statusPanel");
  statusPanel_->SetBounds(QRect(344, 132, 476, 21));
  noticeTimer_ = new QTimer(this);
  noticeTimer_->setObjectName(QStringLiteral("statusNoticeTimer"));
  noticeTimer_->setSingleShot(true);
  noticeTimer_->setInterval(kNoticeMs);
  connect(noticeTimer_, &QTimer::timeout, this, [this] { statusPanel_->SetCaption(heldStatus_); });
  // The sources and the seed expansion sit in the free ends of two rows.
  sourcePicker_ = new SourcePicker(topPanel, data, {787, 80, 32, 22});
  sourcePicker_->Button()->SetCanFocused(true);  // a tab stop as the other buttons are
  sourcePicker_->SetBlockedSources([this] { return blockedSources(); });
  expandBox_ = CheckBox(topPanel, data, "expandBox", tr("扩展a-z"), {712, 57, 100, 25}, false);
  for (auto* button :
       {queryButton_, stopButton_, row.chooseFolderButton, filterButton_, sourcePicker_->Button()})
    UseOwnFont(button);

  // The file-name edit belongs to the window itself and lies over the top panel.
  row.fileEdit = Skinned(new lq::LqSkinEdit(client), data, "edit", "autoSaveFileEdit");
  row.fileEdit->setText(QStringLiteral("words.txt"));
  row.fileEdit->setGeometry(670, 81, 78, 21);

  // A wider window gives the check box captions, the folder and the status line the room;
  // the controls at the right end of their rows keep to the right.
  auto* anchors = new WidthAnchors(topPanel, kDesignWidth);
  for (QWidget* control :
       std::initializer_list<QWidget*>{broadRelevanceBox_, row.folderEdit, statusPanel_})
    anchors->Stretch(control);
  for (QWidget* control : std::initializer_list<QWidget*>{
           pacingLabel, pacingDelayEdit_, pacingUnitLabel, expandBox_, row.fileEdit,
           row.chooseFolderButton, sourcePicker_->Button(), row.periodEdit, periodLabel})
    anchors->KeepRight(control);

  connect(queryButton_, &lq::LqSkinButton::clicked, this, Guarded(this, &RunPanel::startQuery));
  connect(stopButton_, &lq::LqSkinButton::clicked, this, Guarded(this, &RunPanel::stopQuery));
  connect(filterButton_, &lq::LqSkinButton::clicked, this,
          Guarded(this, &RunPanel::filterRequested));
}

// Query and Stop are window-wide keys, shown in the buttons' hints.
void RunPanel::buildKeys(QWidget* window) {
  const QKeySequence queryKeys(Qt::Key_F5), stopKeys(Qt::Key_Escape);
  AddShortcut("queryShortcut", queryKeys, window, Qt::WindowShortcut, this,
              [this] { startQuery(); });
  AddShortcut("stopShortcut", stopKeys, window, Qt::WindowShortcut, this,
              [this] { stopRunningQuery(); });
  queryButton_->setToolTip(HintWithKeys(tr("查询"), queryKeys));
  stopButton_->setToolTip(HintWithKeys(tr("停止查询"), stopKeys));
}

std::vector<QWidget*> RunPanel::focusOrder() const {
  const AutoSaveRow& row = autoSaveRow_;
  // A spin edit's stop is its text.
  return {seedsMemo_,
          excludeEdit_,
          maxDepthEdit_->Editor(),
          queryButton_,
          stopButton_,
          broadRelevanceBox_,
          mustContainBox_,
          pacingDelayEdit_->Editor(),
          expandBox_,
          row.box,
          row.folderEdit,
          row.fileEdit,
          row.chooseFolderButton,
          sourcePicker_->Button(),
          filterButton_,
          row.periodEdit->Editor()};
}

void RunPanel::createRun(Dispatcher& dispatcher, PhraseList& results, const PhraseList& exports) {
  exports_ = &exports;
  run_ = std::make_unique<HarvestRun>(dispatcher, results, *this, endpoints_);
  syncRunButtons();
}

void RunPanel::bindSettings(SettingsStore& s) {
  s.Bind<QString>(
      prefs::kSeeds, [this] { return seedsMemo_->Text(); },
      [this](const QString& text) { seedsMemo_->SetText(text); });
  BindCheckBox(s, prefs::kBroadRelevance, broadRelevanceBox_);
  BindCheckBox(s, prefs::kMustContain, mustContainBox_);
  const bool local = DefaultPacingDelay(pacingHost_).count() == 0;
  BindSpinEdit(s, local ? prefs::kLocalPacingDelayMs : prefs::kPacingDelayMs, pacingDelayEdit_);
  s.Bind<QString>(
      prefs::kSources,
      [this] {
        QStringList ids;
        for (const std::string& id : sourcePicker_->Chosen()) ids << QString::fromStdString(id);
        return ids.join(QLatin1Char(','));
      },
      [this](const QString& text) {
        std::vector<std::string> ids;
        for (const QString& id : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
          ids.push_back(id.toStdString());
        sourcePicker_->Choose(ids);
      });
  s.Bind<QString>(
      prefs::kUserAgent, [this] { return QString::fromStdString(userAgent_); },
      [this](const QString& agent) { userAgent_ = agent.simplified().toStdString(); });
  s.Bind<QString>(
      prefs::kProxy, [this] { return QString::fromStdString(proxy_); },
      [this](const QString& proxy) { proxy_ = proxy.trimmed().toStdString(); });
  BindCheckBox(s, prefs::kExpandAz, expandBox_);
  BindEdit(s, prefs::kExcludeWords, excludeEdit_);
  BindSpinEdit(s, prefs::kMaxDepth, maxDepthEdit_);
}

// --- the harvest run ------------------------------------------------------------------

void RunPanel::startQuery() {
  const bool wasRunning = run_->Running();
  const std::string expansion = expandBox_->Checked() ? "abcdefghijklmnopqrstuvwxyz" : "";
  if (!wasRunning) {
    HarvestEndpoints endpoints = run_->Endpoints();
    endpoints.sources = sourcePicker_->Chosen();
    endpoints.userAgent = userAgent_;
    endpoints.proxies.clear();
    if (!proxy_.empty()) endpoints.proxies[""] = proxy_;
    run_->SetEndpoints(std::move(endpoints));
    run_->SetExpansion(expansion);
  }
  run_->Query();
  syncRunButtons();
  // Query lists the memo lines as the run's seeds.
  if (!wasRunning && run_->Running()) emit queryStarted(CleanSeeds(MemoLines()), expansion);
}

void RunPanel::syncRunButtons() {
  if (!run_) return;
  queryButton_->setEnabled(!run_->Running());
  stopButton_->setEnabled(run_->Running());
}
void RunPanel::stopQuery() {
  run_->Stop();
}
void RunPanel::stopRunningQuery() {
  if (run_->Running()) stopQuery();
}

void RunPanel::showSessionOptions(const HarvestSession& session) {
  seedsMemo_->SetText(Joined(session.seeds, QStringLiteral("\n")));
  broadRelevanceBox_->SetChecked(session.broad);
  mustContainBox_->SetChecked(session.mustContain);
  expandBox_->SetChecked(!session.expansion.empty());
  excludeEdit_->setText(Joined(session.exclude, QStringLiteral(" ")));
  maxDepthEdit_->SetValue(session.maxDepth);
  sourcePicker_->Choose(session.endpoints.sources);
}

void RunPanel::resumeRun(const HarvestSession& session) {
  // The services are where this start's settings put them, not where they were then.
  HarvestEndpoints endpoints = run_->Endpoints();
  endpoints.sources = session.endpoints.sources;
  run_->SetEndpoints(std::move(endpoints));
  run_->SetExpansion(session.expansion);
  statusPanel_->SetCaption(tr("继续上次中断的查询"));
  run_->Resume(session.chains, static_cast<std::int32_t>(session.seeds.size()), session.failed);
  syncRunButtons();
  if (run_->Running()) emit runResumed();
}

std::vector<std::string> RunPanel::blockedSources() const {
  std::vector<std::string> ids;
  if (!run_) return ids;
  for (const ChainStatus& chain : run_->ChainStatuses())
    if (chain.counts.blocked > 0 && chain.source) ids.push_back(chain.source->id);
  return ids;
}

// --- HarvestHost ----------------------------------------------------------------------

bool RunPanel::BroadRelevance() const {
  return broadRelevanceBox_->Checked();
}
bool RunPanel::MustContain() const {
  return mustContainBox_->Checked();
}

std::vector<std::string> RunPanel::MemoLines() const {
  std::vector<std::string> lines;
  for (const QString& line : seedsMemo_->Lines()) lines.push_back(line.toStdString());
  return lines;
}

int RunPanel::ExportCount() const {
  return exports_->Count();
}

RequestPolicy RunPanel::Policy() const {
  RequestPolicy policy;
  policy.delay = std::chrono::milliseconds(static_cast<long long>(pacingDelayEdit_->Value()));
  return policy;
}

std::vector<std::string> RunPanel::ExcludeWords() const {
  return SplitExcludeWords(excludeEdit_->text().toStdString());
}

int RunPanel::MaxDepth() const {
  return static_cast<int>(maxDepthEdit_->Value());
}

void RunPanel::showNotice(const QString& text) {
  if (!noticeTimer_->isActive()) heldStatus_ = statusPanel_->Caption();
  // A long path gives way in its middle, so both ends stay readable.
  const QFontMetrics metrics(statusPanel_->CurrentFont());
  statusPanel_->SetCaption(metrics.elidedText(text, Qt::ElideMiddle, statusPanel_->width() - 8));
  noticeTimer_->start();
}

void RunPanel::ShowStatus(const std::string& text) {
  if (noticeTimer_->isActive())
    heldStatus_ = FromUtf8(text);
  else
    statusPanel_->SetCaption(FromUtf8(text));
  syncRunButtons();  // a run reports its start and its end here
  if (run_ && !run_->Running()) emit runEnded();
}

void RunPanel::SetResultCountLabel(const std::string& text) {
  emit resultCountChanged(FromUtf8(text));
}

void RunPanel::SetExportCountLabel(const std::string& text) {
  emit exportCountChanged(FromUtf8(text));
}

}  // namespace longtail
