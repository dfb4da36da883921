#pragma once
// The files of longtail-cli harvest: the checks of --output, --session and --resume before
// the run starts, the session kept while it goes, and the result list written at the end.
// Every failure says why on stderr.

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "harvest/files/result_format.h"
#include "harvest/files/session_file.h"
#include "harvest/files/session_keeper.h"
#include "harvest/intent/intent_classifier.h"
#include "harvest/store/phrase_list.h"

namespace longtail::cli {

struct HarvestFiles {
  std::string output;  // empty: the phrases go to stdout
  ResultFormat format = ResultFormat::KeywordList;
  bool byteOrderMark = false;  // csv only
  std::string session;         // kept while the run goes; empty: none
  std::string resume;          // the session the run continues; empty: none
  // The lists the intent column and `keep` are found by; null: the built-in lists.
  const IntentClassifier* intent = nullptr;
  // Only phrases in these groups are written (to --output or stdout); none: all.
  std::optional<IntentGroups> keep;
};

// Before the run: the output and the session are files in folders that exist and take new
// files, they are not the same file, the output is not the session being resumed, and a
// session file that exists already is a session. 0 to go on, or 2 after saying why.
int CheckHarvestFiles(const HarvestFiles& files);

// True when the two paths name one file (existing or not).
bool SameFile(const std::string& a, const std::string& b);

// Reads the session to resume straight into `list`, saying on stderr what was dropped from
// its end, if anything. 0, or 2 after saying why the file is refused (it is left as it is).
int ReadResumedSession(const std::string& path, HarvestSession& session, PhraseList& list,
                       SessionTail& tail);

// The list to --output in its format, or to stdout in UTF-8, one phrase a line; with a
// choice of intent groups only their phrases, saying on stderr how many were written. 0,
// or 1 after saying why.
int WriteHarvestResults(const HarvestFiles& files, const PhraseList& results);

// The session the run keeps: written at once when the run starts, then every few seconds
// with what is new, and once more at the end. A write that fails is told on stderr at once
// and the run goes on; the next keep tries again.
class KeptSession {
 public:
  static constexpr std::chrono::seconds kPeriod{4};

  explicit KeptSession(const std::string& path);
  // The file is the session `list` was just read from: keeping appends to it.
  void ContinueFrom(const SessionTail& tail, const PhraseList& list);
  void Keep(HarvestSession meta, const PhraseList& list);
  bool Due() const { return std::chrono::steady_clock::now() - last_ >= kPeriod; }
  // The last keep, here; 0, or 1 after saying why.
  int Finish(HarvestSession meta, const PhraseList& list);

 private:
  // Set at the end: the final write's failure is told once, as the reason of the exit.
  std::shared_ptr<std::atomic<bool>> finishing_ = std::make_shared<std::atomic<bool>>(false);
  SessionKeeper keeper_;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace longtail::cli
