#pragma once
// The harvest run: Query lists the seeds (the memo lines, cleaned), and one chain of requests per
// chosen source asks about the listed phrases in list order: suggestion sources always,
// related-search sources with broad relevance. The result list is the run's queue; every phrase an
// answer names is admitted to it (with where it came from) and so asked about in its turn.
//
// Each chain keeps at most one request in flight on its own reused download, waits the
// pacing delay between the starts of two requests, retries a failed request after a
// doubling back-off and, when its service blocks it, pauses and asks the same phrase
// again while the other chains go on. The run ends on its own once every chain has
// asked every listed phrase and nothing is in flight or waiting. Stop lets the requests
// in flight finish for at most 5 s, then cancels them; the stop completion reports once
// none is left.
//
// Everything runs on the GUI thread of the Dispatcher; the downloads run on the network thread.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "harvest/run/chain_status.h"
#include "harvest/run/request_outcome.h"
#include "harvest/sources/source.h"
#include "harvest/sources/source_registry.h"
#include "harvest/store/phrase_list.h"
#include "net/cookie_jar.h"
#include "net/dispatcher.h"
#include "net/http_get.h"

namespace longtail {

// The id the command-line tool reports a classic kind's source by ("soso", "baidu-related").
const char* SourceId(RequestKind kind);

// The request object: the download a chain reuses for all of its requests.
class HarvestRequest : public HttpDownload {
 public:
  using HttpDownload::HttpDownload;
  RequestKind Kind = RequestKind::Suggest;
  const Source* From = nullptr;
};

inline constexpr int kDemoDefaultPort = 8600;

// The sources a run asks unless it is told otherwise, and those the classic options
// (--suggest-host, --search-host) ask.
inline const std::vector<std::string> kDefaultSources = {"baidu", "baidu-related"};
inline const std::vector<std::string> kClassicSources = {"soso", "baidu-related"};

// Which sources a run asks, where they live and how the requests introduce themselves.
struct HarvestEndpoints {
  HarvestEndpoints() = default;
  // The classic pair at these hosts.
  HarvestEndpoints(std::string suggest, std::string search,
                   std::vector<std::string> ids = kClassicSources)
      : suggestHost(std::move(suggest)), searchHost(std::move(search)), sources(std::move(ids)) {}

  // The classic pair's hosts ("host" or "host:port"; plain http); empty: the sources' own.
  std::string suggestHost;
  std::string searchHost;
  // Source ids, one chain each, in this order; unknown ids and repeats are skipped.
  std::vector<std::string> sources = kDefaultSources;
  // "scheme://host[:port]" by source id, in place of the default (or the classic host).
  std::map<std::string, std::string, std::less<>> bases;
  // The User-Agent every request sends; empty: a current desktop browser's.
  std::string userAgent;
  // Proxy URLs by source id; the one under "" is every other source's. None: the proxy
  // environment variables decide.
  std::map<std::string, std::string, std::less<>> proxies;

  // The proxy the requests of `source` go through ("" for the environment's).
  std::string ProxyOf(const Source& source) const;

  std::string BaseOf(const Source& source) const;
  std::string UrlFor(const Source& source, std::string_view phrase) const;
  std::string SuggestUrl(const std::string& phrase) const;
  std::string RelatedUrl(const std::string& phrase) const;
};

// "http://host[:port]" for an address given with or without a scheme; empty when the
// scheme is neither http nor https or no host is left.
std::string BaseAddress(std::string_view address);

// How politely the run asks; read whenever a request is about to be issued.
struct RequestPolicy {
  // The least time between the starts of two requests of one chain; each interval is
  // drawn from [delay, 1.5 delay]. nullopt: 1000 ms for a service on a non-loopback
  // host, none on loopback.
  std::optional<std::chrono::milliseconds> delay;
  int retries = 2;                          // a failed request is asked again this many times
  std::chrono::milliseconds backoff{1000};  // before the first retry; doubles each time
  std::chrono::milliseconds requestTimeout{std::chrono::seconds(60)};
};

inline constexpr std::chrono::milliseconds kDefaultRemoteDelay{1000};

// The pacing delay towards a service at "[scheme://]host[:port]" when none is set:
// `remote` (1000 ms unless a source says otherwise), or none for a service on this machine.
std::chrono::milliseconds DefaultPacingDelay(
    std::string_view address, std::chrono::milliseconds remote = kDefaultRemoteDelay);

// A Retry-After wait is honoured up to this long; so is a blocked chain's back-off.
inline constexpr std::chrono::seconds kLongestPause{300};
// After Stop, requests still in flight are cancelled once this has passed.
inline constexpr std::chrono::seconds kStopGrace{5};

// What the run needs of the window (or tool) around it. Texts are UTF-8.
class HarvestHost {
 public:
  virtual ~HarvestHost() = default;
  virtual bool BroadRelevance() const = 0;  // read at every step
  virtual bool MustContain() const = 0;     // read at every admission
  // As typed, not lowered; the run takes its seeds from them with CleanSeeds().
  virtual std::vector<std::string> MemoLines() const = 0;
  virtual int ExportCount() const = 0;
  virtual RequestPolicy Policy() const { return {}; }
  // Candidates holding any of these words (ignoring ASCII letter case) are not admitted;
  // read at every answer.
  virtual std::vector<std::string> ExcludeWords() const { return {}; }
  // Phrases at this depth are listed but nothing is asked about them; 0: no limit.
  virtual int MaxDepth() const { return 0; }
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void SetResultCountLabel(const std::string& text) = 0;
  virtual void SetExportCountLabel(const std::string& text) = 0;
};

// The requests one chain made in a run, by how they ended.
struct ChainCounts {
  int asked = 0;
  int answered = 0;
  int failed = 0;
  int blocked = 0;
  friend bool operator==(const ChainCounts&, const ChainCounts&) = default;
};

// One chain as a status display shows it.
struct ChainStatus {
  const Source* source = nullptr;
  ChainActivity activity = ChainActivity::Idle;
  // Waiting, Retrying, Paused: when the next request is due.
  std::chrono::steady_clock::time_point until;
  // Retrying, Paused: why the last request did not count (Verification, TooMany, …).
  OutcomeReason reason = OutcomeReason::None;
  ChainCounts counts;
  std::int32_t found = 0;      // phrases this chain's answers listed first
  int requestsLastMinute = 0;  // requests it started in the minute up to the reading

  // A display repaints the rows whose status changed since it last read them.
  friend bool operator==(const ChainStatus&, const ChainStatus&) = default;
};

// Where a chain stands in the result list: every phrase before `next` has been asked and
// finished (answered, or failed after its retries); a resumed run asks from `next` on.
struct ChainPosition {
  std::string source;  // source id
  std::int32_t next = 0;
};

// Reads an answer body of `source` (which came with `contentType` for a request about
// `asked`) and admits its phrases to the list (the host's must-contain option, seeds
// and exclude words apply), each with `origin`. Nothing is admitted unless the answer is
// read as answered.
AnswerVerdict AdmitAnswerPhrases(PhraseList& results, const Source& source, const std::string& body,
                                 const HarvestHost& host, PhraseOrigin origin = {},
                                 std::string_view contentType = {}, std::string_view asked = {});
// The same for the classic source of `kind`.
AnswerVerdict AdmitAnswerPhrases(PhraseList& results, RequestKind kind, const std::string& body,
                                 const HarvestHost& host);

class HarvestRun {
 public:
  HarvestRun(Dispatcher& dispatcher, PhraseList& results, HarvestHost& host,
             HarvestEndpoints endpoints = {});
  ~HarvestRun();
  HarvestRun(const HarvestRun&) = delete;
  HarvestRun& operator=(const HarvestRun&) = delete;

  void Query();  // the Query button
  void Stop();   // the Stop button
  // Continues a stopped or interrupted run on the list as it stands (the caller restores
  // it): each chain asks from its position on, the first `seedCount` items count as
  // seeds, and `failed` carries the phrases that failed before. Refused while running.
  void Resume(const std::vector<ChainPosition>& positions, std::int32_t seedCount,
              std::vector<std::string> failed = {});
  // Where each chain stands, for a session that a later run can resume.
  std::vector<ChainPosition> Positions() const;
  // Phrases asked whose requests failed after every retry, in the order they failed.
  const std::vector<std::string>& FailedPhrases() const { return failed_; }
  std::int32_t SeedCount() const { return seedCount_; }
  // The periodic checks the run keeps on its dispatcher's timers (public so tests can
  // tick them at will): the count labels, and after Stop the stop completion.
  void RefreshCounts();
  void CheckStopComplete();

  // A run is in progress (also while it stops); Query is refused meanwhile.
  bool Running() const { return running_; }
  // The user has not asked the current run to stop.
  bool Proceed() const { return proceed_; }
  // Stop was pressed and its completion has not been reported yet.
  bool StopPending() const { return stopTimer_->isActive(); }
  // Phrases the first chain of each kind has taken from the list, and finished with
  // (answered, or failed after its retries); expanded queries are not phrases of the list.
  std::int32_t SuggestPos() const { return ChainOf(RequestKind::Suggest).pos; }
  std::int32_t RelatedPos() const { return ChainOf(RequestKind::Related).pos; }
  std::int32_t SuggestAnswered() const { return ChainOf(RequestKind::Suggest).done; }
  std::int32_t RelatedAnswered() const { return ChainOf(RequestKind::Related).done; }
  const ChainCounts& Counts(RequestKind kind) const { return ChainOf(kind).counts; }
  // The counts of the chain asking source `id` (all zero when the run has none).
  const ChainCounts& Counts(std::string_view id) const;
  // The sources the run's chains ask, in order.
  std::vector<const Source*> ChainSources() const;
  // Each chain's state, counts and recent requests, in chain order, as of `now`. Costs
  // O(chains), whatever the size of the list.
  std::vector<ChainStatus> ChainStatuses(
      std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now()) const;
  // Requests in flight.
  int OutstandingRequests() const;
  // Download objects held: one per chain that has asked anything, however long the run.
  std::size_t LiveRequestObjects() const;
  const HarvestEndpoints& Endpoints() const { return endpoints_; }
  // Takes effect for the chains at the next Query (the hosts at the next request).
  void SetEndpoints(HarvestEndpoints endpoints) { endpoints_ = std::move(endpoints); }
  // Each seed is also asked followed by a space and each of these characters ("" for
  // none, the default); the expanded queries are asked, not listed. From the next Query.
  void SetExpansion(std::string suffixes) { expansion_ = std::move(suffixes); }

  // Replaces the start of each download (tests answer requests themselves through
  // HarvestRequest::Finish). The default starts the real download.
  using RequestStarter = std::function<void(HarvestRequest&)>;
  void SetRequestStarter(RequestStarter starter) { starter_ = std::move(starter); }

 private:
  enum class ChainState { Idle, Waiting, InFlight };
  struct Chain {
    const Source* source = nullptr;
    RequestKind kind = RequestKind::Suggest;
    ChainState state = ChainState::Idle;
    std::int32_t pos = 0;       // list index of the next phrase to take
    std::int32_t done = 0;      // phrases finished
    std::int32_t resumeAt = 0;  // every item before it is finished; see ChainPosition
    ChainCounts counts;
    std::string phrase;  // the phrase being asked (again, after a failure or a block)
    // The list item the phrase belongs to (a seed, for its expanded queries) and its text,
    // for the provenance of what the answer names.
    std::int32_t item = -1;
    std::string itemText;
    int itemDepth = 0;
    SourceTag tag;                       // the source, as the origins of what it names keep it
    std::deque<std::string> expansions;  // expanded queries of the seed just taken
    bool expanded = false;               // `phrase` is one of them
    bool again = false;                  // the next request asks `phrase` again
    int retriesUsed = 0;                 // failed attempts at `phrase`
    int blockedRounds = 0;               // blocks in a row, for the back-off
    std::optional<std::chrono::steady_clock::time_point> lastStart;
    std::unique_ptr<HarvestRequest> request;
    std::unique_ptr<PeriodicTimer> wait;
    std::shared_ptr<CookieJar> cookies;  // what the service sets, kept for this run only
    // What ChainStatuses reports: whether a run started the chain, why and until when it
    // waits, what it listed first and when it asked.
    bool started = false;
    ChainActivity waitKind = ChainActivity::Waiting;  // Waiting, Retrying or Paused
    OutcomeReason waitReason = OutcomeReason::None;
    std::chrono::steady_clock::time_point waitUntil;
    std::int32_t found = 0;
    RequestRate rate;
  };

  // The first chain of `kind`; an idle chain of no source when the run has none.
  const Chain& ChainOf(RequestKind kind) const;
  // Makes one chain per source of the endpoints unless the chains already are those.
  void BuildChains();
  static PhraseOrigin OriginFor(const Chain& chain);
  void QueueExpansions(Chain& chain);
  bool TakesPart(const Chain& chain) const;
  ChainActivity ActivityOf(const Chain& chain) const;
  void ShowStatus(const std::string& text) { host_.ShowStatus(text); }
  // Phrases at the greatest depth are listed only: the chain passes over them.
  void PassTooDeep(Chain& chain);
  // Waits what pacing (and `atLeast`) asks, then issues the chain's next request.
  void ScheduleNext(Chain& chain, std::chrono::milliseconds atLeast = {});
  void Issue(Chain& chain);
  void Completed(Chain& chain, bool delivered, const std::string& body);
  OutcomeVerdict AdmitAnswer(Chain& chain, const std::string& body, const ResponseFacts& facts);
  // Fills in how the chain's request introduces itself and where it goes.
  void PrepareRequest(Chain& chain);
  void RetryOrGiveUp(Chain& chain, const OutcomeVerdict& verdict, const ResponseFacts& facts);
  void PauseBlocked(Chain& chain, const OutcomeVerdict& verdict, const ResponseFacts& facts);
  // `complete`: the phrase will not be asked again, not even by a resumed run.
  void PhraseFinished(Chain& chain, bool complete);
  // Resets the chains' positions and counts and starts those that take part.
  void StartChains(const std::vector<ChainPosition>& positions);
  void WakeIdleChains();
  void FinishIfNothingLeft();
  void CancelInFlight();
  std::chrono::milliseconds PacingInterval(const Chain& chain, const RequestPolicy& policy);
  std::string EndText(const std::string& plain, bool endedOnItsOwn) const;

  Dispatcher& dispatcher_;
  PhraseList& results_;
  HarvestHost& host_;
  HarvestEndpoints endpoints_;
  RequestStarter starter_;
  std::vector<std::unique_ptr<Chain>> chains_;
  std::unique_ptr<PeriodicTimer> countTimer_;
  std::unique_ptr<PeriodicTimer> stopTimer_;
  std::unique_ptr<PeriodicTimer> cancelTimer_;
  std::mt19937 random_{std::random_device{}()};

  std::string expansion_;
  std::string acceptLanguage_;  // the user's languages, read as the run starts
  std::int32_t seedCount_ = 0;
  std::vector<std::string> failed_;

  bool running_ = false;
  bool proceed_ = false;
};

}  // namespace longtail
