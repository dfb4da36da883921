// longtail-cli harvest: runs the harvest engine without a window. Seeds are the memo lines
// (command-line seeds, then the lines of --seeds FILE), cleaned as the window's are. Status texts
// go to stderr; the result list goes to --output in the --format chosen (default the keyword list
// format: code page 936, CR LF after every line), written atomically, or to stdout in UTF-8.
// SIGINT, SIGTERM and SIGHUP press Stop; a second one cancels the requests in flight, writes what
// was found and exits 130.

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/cli/cli_args.h"
#include "app/cli/command_registry.h"
#include "app/cli/harvest_files.h"
#include "app/cli/intent_option.h"
#include "app/cli/progress_line.h"
#include "app/cli/seeds_file.h"
#include "app/cli/source_options.h"
#include "app/cli/stop_signals.h"
#include "app/cli/terminal_text.h"
#include "harvest/files/session_file.h"
#include "harvest/run/harvest_run.h"
#include "harvest/run/status_texts.h"
#include "harvest/store/seeds.h"
#include "net/event_loop.h"
#include "text/cp936.h"

namespace longtail::cli {
namespace {

using namespace std::chrono_literals;

constexpr int kInterruptedExit = 130;
constexpr int kNothingAnsweredExit = 3;

struct HarvestOptions {
  bool broad = true;
  bool mustContain = false;
  bool quiet = false;
  HarvestEndpoints endpoints;
  std::vector<std::string> seeds;  // UTF-8
  std::string seedsFile;
  bool seedsUtf8 = true;
  std::string output;
  ResultFormat format = ResultFormat::KeywordList;
  bool bom = false;  // csv: a UTF-8 byte-order mark first
  long long maxPhrases = 0;
  long long maxSeconds = 0;
  RequestPolicy policy;
  std::string expansion;             // characters each seed is also asked with, after a space
  std::vector<std::string> exclude;  // UTF-8
  int maxDepth = 0;                  // 0: no limit
  std::string sessionFile;           // kept up to date while the run goes
  std::string resumeFile;            // the session this run continues
  std::optional<HarvestSession> resumed;
  IntentChoice intent;  // --intent, --intent-file: what the written list keeps
};

class CliHost : public HarvestHost {
 public:
  explicit CliHost(const HarvestOptions& o) : options_(o) {}

  bool BroadRelevance() const override { return options_.broad; }
  bool MustContain() const override { return options_.mustContain; }
  std::vector<std::string> MemoLines() const override { return options_.seeds; }
  int ExportCount() const override { return 0; }
  RequestPolicy Policy() const override { return options_.policy; }
  std::vector<std::string> ExcludeWords() const override { return options_.exclude; }
  int MaxDepth() const override { return options_.maxDepth; }
  void ShowStatus(const std::string& text) override {
    if (!options_.quiet) PrintStatusLine(TerminalSafe(text));
  }
  void SetResultCountLabel(const std::string&) override {}
  void SetExportCountLabel(const std::string&) override {}

 private:
  const HarvestOptions& options_;
};

int Usage(const char* why) {
  std::fprintf(stderr, "harvest: %s\n", why);
  return 2;
}

// Returns 0 to go on, otherwise the exit code.
int ParseArgs(const std::vector<std::string>& args, HarvestOptions& o) {
  bool sourcesGiven = false, classicHosts = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool missing = false;
    std::string error;
    const SourceOptionRead source = ReadSourceOption(args, i, o.endpoints, sourcesGiven, error);
    if (source == SourceOptionRead::Bad) return Usage(error.c_str());
    if (source == SourceOptionRead::Read) {
      continue;
    } else if (a == "--broad") {
      o.broad = true;
    } else if (a == "--no-broad") {
      o.broad = false;
    } else if (a == "--must-contain") {
      o.mustContain = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--bom") {
      o.bom = true;
    } else if (auto v = OptionValue(args, i, "--lang", missing)) {
      if (*v != "en" && *v != "zh" && !missing) return Usage("--lang is en or zh");
      status::SetLanguage(*v == "en" ? status::Language::English : status::Language::Chinese);
    } else if (auto v = OptionValue(args, i, "--suggest-host", missing)) {
      if (v->empty() && !missing) return Usage("a host must not be empty");
      o.endpoints.suggestHost = *v;
      classicHosts = true;
    } else if (auto v = OptionValue(args, i, "--search-host", missing)) {
      if (v->empty() && !missing) return Usage("a host must not be empty");
      o.endpoints.searchHost = *v;
      classicHosts = true;
    } else if (auto v = OptionValue(args, i, "--expand", missing)) {
      if (missing) return Usage("missing value for --expand");
      if (*v != "az" && *v != "09") return Usage("--expand is az or 09");
      const std::string add = *v == "az" ? "abcdefghijklmnopqrstuvwxyz" : "0123456789";
      if (o.expansion.find(add) == std::string::npos) o.expansion += add;
    } else if (auto v = OptionValue(args, i, "--exclude", missing)) {
      if (!missing && !v->empty()) o.exclude.push_back(ValidUtf8(*v));
    } else if (auto v = OptionValue(args, i, "--max-depth", missing)) {
      auto n = ParseNumber(*v, 1, PhraseOrigin::kDeepest);
      if (!n && !missing) return Usage("--max-depth needs a positive number");
      o.maxDepth = static_cast<int>(n.value_or(0));
    } else if (auto v = OptionValue(args, i, "--session", missing)) {
      o.sessionFile = *v;
    } else if (auto v = OptionValue(args, i, "--resume", missing)) {
      o.resumeFile = *v;
    } else if (auto v = OptionValue(args, i, "--seeds", missing)) {
      o.seedsFile = *v;
    } else if (auto v = OptionValue(args, i, "--seeds-encoding", missing)) {
      if (*v != "utf8" && *v != "cp936" && !missing)
        return Usage("--seeds-encoding is utf8 or cp936");
      o.seedsUtf8 = *v == "utf8";
    } else if (auto v = OptionValue(args, i, "--output", missing)) {
      o.output = *v;
    } else if (auto v = OptionValue(args, i, "--format", missing)) {
      auto format = ResultFormatByName(*v);
      if (!format && !missing) return Usage(("--format is " + ResultFormatNames()).c_str());
      o.format = format.value_or(o.format);
    } else if (auto v = OptionValue(args, i, "--max-phrases", missing)) {
      auto n = ParseNumber(*v, 1, 1LL << 31);
      if (!n && !missing) return Usage("--max-phrases needs a positive number");
      o.maxPhrases = n.value_or(0);
    } else if (auto v = OptionValue(args, i, "--max-seconds", missing)) {
      auto n = ParseNumber(*v, 1, 1LL << 31);
      if (!n && !missing) return Usage("--max-seconds needs a positive number");
      o.maxSeconds = n.value_or(0);
    } else if (auto v = OptionValue(args, i, "--delay-ms", missing)) {
      auto n = ParseNumber(*v, 0, 3600000);
      if (!n && !missing) return Usage("--delay-ms needs a number of milliseconds");
      o.policy.delay = std::chrono::milliseconds(n.value_or(0));
    } else if (auto v = OptionValue(args, i, "--retries", missing)) {
      auto n = ParseNumber(*v, 0, 100);
      if (!n && !missing) return Usage("--retries needs a number from 0 to 100");
      o.policy.retries = static_cast<int>(n.value_or(0));
    } else if (auto v = OptionValue(args, i, "--backoff-ms", missing)) {
      auto n = ParseNumber(*v, 0, 300000);
      if (!n && !missing) return Usage("--backoff-ms needs a number of milliseconds");
      o.policy.backoff = std::chrono::milliseconds(n.value_or(0));
    } else if (auto v = OptionValue(args, i, "--request-timeout", missing)) {
      auto n = ParseNumber(*v, 1, 86400);
      if (!n && !missing) return Usage("--request-timeout needs a positive number of seconds");
      o.policy.requestTimeout = std::chrono::seconds(n.value_or(1));
    } else if (std::optional<int> rc = ReadIntentOption(args, i, o.intent)) {
      if (*rc) return *rc;
    } else if (a == "--") {
      for (++i; i < args.size(); ++i) o.seeds.push_back(ValidUtf8(args[i]));
    } else if (a.size() > 1 && a[0] == '-') {
      return Usage(("unknown option " + a).c_str());
    } else {
      o.seeds.push_back(ValidUtf8(a));
    }
    if (missing) return Usage(("missing value for " + a).c_str());
  }
  // The classic options alone ask the classic pair, as they always did.
  if (classicHosts && !sourcesGiven && !o.resumed) o.endpoints.sources = kClassicSources;
  if (o.bom && (o.format != ResultFormat::Csv || o.output.empty()))
    return Usage("--bom goes with --output FILE --format csv");
  if (!o.seedsFile.empty()) {
    SeedsFileResult read = ReadSeedsFile(o.seedsFile, o.seedsUtf8, o.seeds);
    if (read.exitCode != 0) {
      std::fprintf(stderr, "harvest: %s\n", read.error.c_str());
      return read.exitCode;
    }
  }
  return 0;
}

HarvestFiles FilesOf(const HarvestOptions& o) {
  return {o.output,     o.format, o.bom, o.sessionFile, o.resumeFile, o.intent.classifier.get(),
          o.intent.keep};
}

// The summary lines on stderr: one per source, then one of totals that names only the
// sources that had failures or blocks, so that it stays short however many sources ran.
// Returns whether any request was answered (or none made).
bool PrintSummary(const HarvestRun& run, const PhraseList& results) {
  ChainCounts total;
  std::string failing, blocking;
  const std::vector<const Source*> sources = run.ChainSources();
  for (const Source* source : sources) {
    const ChainCounts& c = run.Counts(source->id);
    std::fprintf(stderr, "source %s: asked=%d answered=%d failed=%d blocked=%d\n",
                 source->id.c_str(), c.asked, c.answered, c.failed, c.blocked);
    total.asked += c.asked;
    total.answered += c.answered;
    total.failed += c.failed;
    total.blocked += c.blocked;
    if (c.failed > 0) failing += " " + source->id;
    if (c.blocked > 0) blocking += " " + source->id;
  }
  std::string trouble;
  if (!failing.empty()) trouble = "failed:" + failing;
  if (!blocking.empty())
    trouble += (trouble.empty() ? "" : "; ") + std::string("blocked:") + blocking;
  std::fprintf(stderr,
               "summary: phrases=%d sources=%zu asked=%d answered=%d failed=%d blocked=%d%s\n",
               results.Count(), sources.size(), total.asked, total.answered, total.failed,
               total.blocked, trouble.empty() ? "" : (" (" + trouble + ")").c_str());
  return total.asked == 0 || total.answered > 0;
}

// --resume FILE: the session's seeds and options are the run's; options given on the
// command line (a host, say) take their place. Its list is read straight into `results`.
// 0 to go on, otherwise the exit code.
int ApplyResumedSession(const std::vector<std::string>& args, HarvestOptions& o,
                        PhraseList& results, SessionTail& tail) {
  std::string path;
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    bool missing = false;
    if (auto v = OptionValue(args, i, "--resume", missing)) path = *v;
  }
  if (path.empty()) return 0;
  HarvestSession session;
  if (int rc = ReadResumedSession(path, session, results, tail)) return rc;
  o.seeds = session.seeds;
  o.broad = session.broad;
  o.mustContain = session.mustContain;
  o.expansion = session.expansion;
  o.exclude = session.exclude;
  o.maxDepth = session.maxDepth;
  o.endpoints = session.endpoints;
  o.resumed = std::move(session);
  return 0;
}

// Everything a session holds but the result list, as the run stands now.
HarvestSession SessionOf(const HarvestOptions& o, const HarvestRun& run) {
  HarvestSession s;
  s.seeds = o.seeds;
  s.broad = o.broad;
  s.mustContain = o.mustContain;
  s.expansion = o.expansion;
  s.exclude = o.exclude;
  s.maxDepth = o.maxDepth;
  s.endpoints = o.endpoints;
  s.chains = run.Positions();
  s.failed = run.FailedPhrases();
  return s;
}

// The status texts speak the locale's language unless --lang says otherwise.
void UseLocaleLanguage() {
  const char* lang = std::getenv("LANG");
  status::SetLanguage(status::LanguageOfLocale(lang ? lang : ""));
}

int RunHarvest(const std::vector<std::string>& args) {
  UseLocaleLanguage();
  // A write past a file size limit fails with a reason instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  if (int rc = InstallSourcesFor(args, "harvest")) return rc;
  HarvestOptions o;
  PhraseList results;
  SessionTail resumedTail;
  if (int rc = ApplyResumedSession(args, o, results, resumedTail)) return rc;
  const std::size_t resumedSeeds = o.seeds.size();
  if (int rc = ParseArgs(args, o)) return rc;
  if (o.resumed) {
    if (o.seeds.size() != resumedSeeds)
      return Usage("--resume takes the session's seeds; give none");
    if (o.sessionFile.empty()) o.sessionFile = o.resumeFile;
  }
  if (int rc = CheckHarvestFiles(FilesOf(o))) return rc;
  if (int rc = LoadIntentLists(o.intent, !o.output.empty() && HasColumns(o.format))) return rc;
  // A resumed session's seeds stay as its list holds them.
  if (!o.resumed) o.seeds = CleanSeeds(o.seeds);
  bool blank = true;
  for (const std::string& s : o.seeds)
    for (char c : s) blank = blank && static_cast<unsigned char>(c) <= 32;
  if (blank) return Usage("no seed keywords (give SEED... or --seeds FILE)");

  EventLoop loop;
  CliHost host(o);
  HarvestRun run(loop, results, host, o.endpoints);
  run.SetExpansion(o.expansion);
  StopSignals signals;
  std::optional<KeptSession> session;
  if (!o.sessionFile.empty()) session.emplace(o.sessionFile);
  if (session && o.resumed && SameFile(o.sessionFile, o.resumeFile))
    session->ContinueFrom(resumedTail, results);

  const auto started = std::chrono::steady_clock::now();
  bool stopPressed = false;
  auto pressStop = [&] {
    if (!stopPressed) run.Stop();
    stopPressed = true;
  };
  if (o.resumed) {
    run.Resume(o.resumed->chains, static_cast<std::int32_t>(o.resumed->seeds.size()),
               o.resumed->failed);
  } else {
    run.Query();
  }
  // Kept from the start, so that even a run killed early leaves something to resume.
  if (session) session->Keep(SessionOf(o, run), results);
  std::unique_ptr<ProgressLine> progress = o.quiet ? nullptr : StderrProgressLine();
  bool interrupted = false;
  while (true) {
    loop.runOnce(50ms);
    if (progress)
      progress->Update(std::chrono::steady_clock::now(), results.Count(),
                       [&] { return run.ChainStatuses(); });
    if (session && session->Due()) session->Keep(SessionOf(o, run), results);
    // A second signal: the requests in flight are cancelled when `run` goes out of scope.
    if (signals.Received() >= 2) {
      interrupted = true;
      break;
    }
    if (signals.Received() == 1) pressStop();
    if (o.maxPhrases > 0 && results.Count() >= o.maxPhrases) pressStop();
    if (o.maxSeconds > 0 &&
        std::chrono::steady_clock::now() - started >= std::chrono::seconds(o.maxSeconds))
      pressStop();
    // The run ends on its own, or once the stop has completed; nothing waits beyond that.
    if (!run.Running() && !run.StopPending() && run.OutstandingRequests() == 0) break;
  }
  progress.reset();  // erased before the summary
  if (interrupted && !o.quiet)
    std::fprintf(stderr, "harvest: interrupted; the requests in flight are cancelled\n");
  const bool answered = PrintSummary(run, results);
  int rc = WriteHarvestResults(FilesOf(o), results);
  if (session) {
    const int kept = session->Finish(SessionOf(o, run), results);
    rc = rc ? rc : kept;
  }
  if (rc) return rc;
  if (interrupted) return kInterruptedExit;
  return answered ? 0 : kNothingAnsweredExit;
}

}  // namespace
}  // namespace longtail::cli

LONGTAIL_CLI_COMMAND(
    harvest, "harvest",
    "harvest [--broad|--no-broad] [--must-contain] [--suggest-host H[:P]] "
    "[--search-host H[:P]] [--sources ID[,ID...]] [--host ID=URL] [--sources-file FILE] "
    "[--user-agent UA] [--proxy [ID=]URL] [--expand az|09] "
    "[--exclude WORD] [--max-depth N] [--session FILE] [--resume FILE] [--seeds FILE] "
    "[--seeds-encoding utf8|cp936] "
    "[--output FILE] [--format F] [--bom] [--intent GROUPS] [--intent-file F] "
    "[--max-phrases N] [--max-seconds S] [--delay-ms N] "
    "[--retries N] [--backoff-ms B] [--request-timeout S] [--lang en|zh] [--quiet] [SEED...]",
    longtail::cli::RunHarvest,
    "Asks the sources about the seeds and every phrase their answers name, and\n"
    "lists what they find.\n\n" +
        std::string(longtail::cli::kSourceOptionsHelp) +
        "  --broad, --no-broad      also ask the related-search sources (default: --broad)\n"
        "  --expand az|09           also ask each seed followed by a space and each letter\n"
        "                           a-z (or digit 0-9); those queries are asked, not listed\n"
        "  --must-contain           keep only phrases holding a seed\n"
        "  --exclude WORD           drop candidates holding WORD (ASCII case ignored;\n"
        "                           repeatable)\n"
        "  --max-depth N            list phrases found at depth N but ask nothing about\n"
        "                           them (seeds are depth 0)\n"
        "  --suggest-host H[:P]     host of the soso source\n"
        "  --search-host H[:P]      host of the baidu-related source\n"
        "  --session FILE           keep a resumable session in FILE (written at the start,\n"
        "                           then what is new every few seconds, and at the end; a\n"
        "                           file that is not a session is refused, exit 2; a write\n"
        "                           that fails is told at once and the run goes on)\n"
        "  --resume FILE            continue the session in FILE with its seeds and\n"
        "                           options, asking only what it has not asked; the\n"
        "                           session is kept there unless --session says otherwise\n"
        "  --seeds FILE             more seeds, one a line (LF, CR LF or CR)\n"
        "  --seeds-encoding E       utf8 (default) or cp936\n"
        "  --output FILE            write the list there, replacing the file only once\n"
        "                           the list is complete (its folder is checked before\n"
        "                           the run starts); without it the phrases go to\n"
        "                           stdout in UTF-8, one a line\n"
        "  --format F               the --output file's format: txt (default: code page\n"
        "                           936, CR LF), utf8 (LF), utf8-bom (BOM, CR LF), csv\n"
        "                           (phrase,source,parent,depth,intent), jsonl, or xlsx\n"
        "                           (the columns of csv; past 1,048,575 rows on more\n"
        "                           sheets); intent lists the phrase's groups, e.g.\n"
        "                           buying,question, or other\n"
        "  --bom                    start the csv file with a UTF-8 byte-order mark\n"
        "  --intent GROUPS          write only the phrases in one of these intent groups\n"
        "                           (question, buying, comparison, local, other; comma-\n"
        "                           separated); the run still asks about every phrase it\n"
        "                           finds, and a session keeps them all\n"
        "  --intent-file F          word lists applied after the built-in ones and\n"
        "                           ~/.config/longtail/intent.json (see classify --help)\n"
        "  --max-phrases N          press Stop once N phrases are listed\n"
        "  --max-seconds S          press Stop after S seconds\n"
        "  --delay-ms N             least time between two requests to one source,\n"
        "                           each wait drawn from N to 1.5 N (default 1000,\n"
        "                           none for a service on this machine)\n"
        "  --retries N              ask a failed request again N times (default 2)\n"
        "  --backoff-ms B           wait before the first retry, doubling (default 1000);\n"
        "                           a service's Retry-After is waited out up to 300 s\n"
        "  --request-timeout S      end any single request after S seconds (default 60)\n"
        "  --lang en|zh             the status texts' language (default: LANG's, and\n"
        "                           Chinese when LANG names none)\n"
        "  --quiet                  no status texts and no progress line on stderr\n\n"
        "On a terminal, stderr keeps one live line below the status texts: the phrases\n"
        "listed, how many a second, and each source's state (asking, waiting, paused, ...).\n"
        "SIGINT, SIGTERM and SIGHUP press Stop; a second one cancels the requests in\n"
        "flight, writes what was found and exits 130. At the end stderr carries one line\n"
        "per source (asked, answered, failed, blocked), then the phrases listed and the\n"
        "totals, naming only the sources that had failures or blocks.\n"
        "Exit codes: 0 done, 1 I/O error, 2 usage error, 3 no request was answered,\n"
        "130 interrupted.\n");
