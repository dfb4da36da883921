#pragma once
// The run panel: the window's top panel, with the seed memo, the run's options (broad
// relevance, must-contain, a-z expansion, sources, pacing, exclude words, depth limit),
// Query and Stop with their keys, the filter button and the status panel. It owns the
// harvest run and answers it as its host: the run reads the options from here and shows its
// status here. The auto-save row sits in the same panel and is handed to the export and
// auto-save controller (autoSaveRow()).
//
// Every control carries an objectName ("queryButton", "seedsMemo", ...) by which tests and
// tools find it with findChild.

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/gui/auto_save_row.h"
#include "harvest/run/harvest_run.h"

class QTimer;
class QWidget;

namespace lq {
class LqSkinData;
class LqSkinBorderlessMemo;
class LqSkinStatusPanel;
}  // namespace lq

namespace longtail {

class Dispatcher;
class SettingsStore;
class SourcePicker;
struct HarvestSession;
struct MainWindowSettings;

class RunPanel : public QObject, public HarvestHost {
  Q_OBJECT

 public:
  // Builds the top panel in `client`; Query's and Stop's keys belong to `window`.
  RunPanel(QWidget* window, QWidget* client, lq::LqSkinData* skin,
           const MainWindowSettings& settings);
  ~RunPanel() override;

  // Makes the run, which takes `results` as its queue and counts `exports`; until then the
  // panel has no run.
  void createRun(Dispatcher& dispatcher, PhraseList& results, const PhraseList& exports);
  HarvestRun& run() { return *run_; }
  const AutoSaveRow& autoSaveRow() const { return autoSaveRow_; }
  // The panel's tab stops in reading order: the seeds column, then the options row by row.
  std::vector<QWidget*> focusOrder() const;
  // Remembers the seeds and the run's options between starts.
  void bindSettings(SettingsStore& store);

  // An interrupted run taken up again: first its seeds and options go back into the
  // controls, then (once the result list is restored) the run goes on from where its
  // chains stood.
  void showSessionOptions(const HarvestSession& session);
  void resumeRun(const HarvestSession& session);

  // Shows a note of the window's own (a file saved, phrases removed or put back) in the
  // status line. The run's statuses that come meanwhile wait a few seconds behind it, so
  // that it can be read; the latest of them shows then.
  void showNotice(const QString& text);

  // HarvestHost: what the run reads from the panel and shows in the window.
  bool BroadRelevance() const override;
  bool MustContain() const override;
  std::vector<std::string> MemoLines() const override;
  int ExportCount() const override;
  RequestPolicy Policy() const override;
  std::vector<std::string> ExcludeWords() const override;
  int MaxDepth() const override;
  void ShowStatus(const std::string& text) override;
  void SetResultCountLabel(const std::string& text) override;
  void SetExportCountLabel(const std::string& text) override;

 public slots:
  void startQuery();
  void stopQuery();
  void stopRunningQuery();  // Stop, only while a run goes

 signals:
  // Query started a run on these seeds (the memo lines it listed) and expansion suffixes.
  void queryStarted(const std::vector<std::string>& seeds, const std::string& expansion);
  // An interrupted run was taken up again.
  void runResumed();
  // A status was shown while no run goes: a run finished or stopped, or Query was refused.
  void runEnded();
  // The filter button: results that contain none of the memo lines are to go.
  void filterRequested();
  // The run's counts of the two lists, for their labels.
  void resultCountChanged(const QString& text);
  void exportCountChanged(const QString& text);

 private:
  void buildSeeds(QWidget* panel, lq::LqSkinData* data);
  void buildOptions(QWidget* panel, QWidget* client, lq::LqSkinData* data);
  void buildKeys(QWidget* window);
  // Query is offered only while no run goes (a refusal would be overwritten at once),
  // Stop only while one does.
  void syncRunButtons();
  // The sources whose services blocked requests of the current or last run.
  std::vector<std::string> blockedSources() const;

  HarvestEndpoints endpoints_;  // where the services are, for the run that is made
  std::string pacingHost_;      // decides the default pacing delay (this machine or not)
  // How the requests introduce themselves (remembered settings; empty: the defaults).
  std::string userAgent_;
  std::string proxy_;
  std::unique_ptr<HarvestRun> run_;
  const PhraseList* exports_ = nullptr;

  lq::LqSkinBorderlessMemo* seedsMemo_ = nullptr;
  lq::LqSkinEdit* excludeEdit_ = nullptr;       // words separated by spaces or commas
  lq::LqSkinSpinEdit* maxDepthEdit_ = nullptr;  // 0: no limit
  lq::LqSkinXFormButton* queryButton_ = nullptr;
  lq::LqSkinXFormButton* stopButton_ = nullptr;
  lq::LqSkinXFormButton* filterButton_ = nullptr;
  lq::LqSkinCheckRadioBox* broadRelevanceBox_ = nullptr;
  lq::LqSkinCheckRadioBox* mustContainBox_ = nullptr;
  lq::LqSkinCheckRadioBox* expandBox_ = nullptr;
  lq::LqSkinSpinEdit* pacingDelayEdit_ = nullptr;  // ms between two requests to a service
  lq::LqSkinStatusPanel* statusPanel_ = nullptr;
  SourcePicker* sourcePicker_ = nullptr;
  AutoSaveRow autoSaveRow_;
  QTimer* noticeTimer_ = nullptr;  // runs while a notice holds the status line
  QString heldStatus_;             // the run's latest status while it does
};

}  // namespace longtail
