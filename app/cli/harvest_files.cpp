#include "app/cli/harvest_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/cli/progress_line.h"
#include "app/cli/terminal_text.h"
#include "harvest/files/atomic_file.h"
#include "harvest/files/phrase_provenance.h"
#include "harvest/files/result_file.h"

namespace longtail::cli {
namespace {

int Usage(const std::string& why) {
  std::fprintf(stderr, "harvest: %s\n", why.c_str());
  return 2;
}

std::string Quoted(const std::string& path) {
  std::string quoted(1, '"');
  quoted += TerminalSafe(path);
  quoted += '"';
  return quoted;
}

// Why `path` cannot take a file written by renaming a new one over it; nothing when it can.
std::optional<std::string> TargetProblem(const std::string& option, const std::string& path) {
  const std::string named = option + " " + Quoted(path);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return named + " is a directory, not a file";
    if (!S_ISREG(st.st_mode)) return named + " is not a regular file";
  }
  if (!path.empty() && path.back() == '/') return named + " names a directory, not a file";
  const std::string folder = FolderOfPath(path);
  if (::stat(folder.c_str(), &st) != 0)
    return named + ": its folder " + Quoted(folder) + " cannot be used (" + std::strerror(errno) +
           ")";
  if (!S_ISDIR(st.st_mode)) return named + ": " + Quoted(folder) + " is not a folder";
  // Trying is the only sure test: permissions, a read-only file system, ACLs.
  std::string probe = folder + "/.longtail-XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0)
    return named + ": its folder " + Quoted(folder) + " cannot be written to (" +
           std::strerror(errno) + ")";
  ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

// "question,buying": the groups of the set, in IntentGroup order.
std::string GroupNames(IntentGroups groups) {
  std::string names;
  for (std::size_t g = 0; g < kIntentGroupCount; ++g) {
    if (!groups.has(static_cast<IntentGroup>(g))) continue;
    if (!names.empty()) names += ',';
    names += IntentGroupName(static_cast<IntentGroup>(g));
  }
  return names;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  std::error_code ea, eb;
  const auto ca = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ea), ea);
  const auto cb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, eb), eb);
  return !ea && !eb ? ca == cb : a == b;
}

int CheckHarvestFiles(const HarvestFiles& files) {
  if (!files.output.empty()) {
    if (auto problem = TargetProblem("--output", files.output)) return Usage(*problem);
    if (!files.resume.empty() && SameFile(files.output, files.resume))
      return Usage("--output " + Quoted(files.output) +
                   " is the session being resumed; the list needs a file of its own");
  }
  if (files.session.empty()) return 0;
  if (auto problem = TargetProblem("--session", files.session)) return Usage(*problem);
  if (!files.output.empty() && SameFile(files.output, files.session))
    return Usage("--output and --session name the same file " + Quoted(files.output) +
                 "; the list and the session need a file each");
  if (!files.resume.empty() && SameFile(files.session, files.resume)) return 0;
  // A file the session is to be kept in must be missing or a session already: anything
  // else is left as it is.
  switch (ProbeSessionFile(files.session)) {
    case SessionFileKind::Missing:
    case SessionFileKind::Session:
      return 0;
    case SessionFileKind::Directory:
      return Usage("--session " + Quoted(files.session) + " is a directory, not a file");
    case SessionFileKind::Unreadable:
      return Usage("--session " + Quoted(files.session) + " cannot be read (" +
                   std::strerror(errno) + "); it is left as it is");
    case SessionFileKind::NotASession:
      break;
  }
  return Usage("--session " + Quoted(files.session) +
               " is not a session file; it is left as it is");
}

int ReadResumedSession(const std::string& path, HarvestSession& session, PhraseList& list,
                       SessionTail& tail) {
  std::string error;
  if (ReadSession(path, session, list, &tail, error) != SessionReadStatus::Ok) {
    list.Clear();
    return Usage(TerminalSafe(error) + "; it is left as it is");
  }
  if (!tail.notice.empty())
    std::fprintf(stderr, "harvest: %s\n", TerminalSafe(tail.notice).c_str());
  return 0;
}

int WriteHarvestResults(const HarvestFiles& files, const PhraseList& results) {
  std::string error;
  std::size_t written = 0;
  const IntentClassifier& intent = files.intent ? *files.intent : IntentClassifier::BuiltIn();
  int failure = 0;
  if (!files.output.empty()) {
    ResultFileOptions options;
    options.byteOrderMark = files.byteOrderMark;
    options.intent = &intent;
    options.keep = files.keep.value_or(IntentGroups::All());
    options.rowsWritten = &written;
    if (!WriteResultFile(files.output, files.format, RowsIn(results), error, options)) {
      std::fprintf(stderr, "harvest: %s\n", TerminalSafe(error).c_str());
      return 1;
    }
  } else {
    for (int i = 0; i < results.Count() && failure == 0; ++i) {
      const std::string_view phrase = results.View(i);
      if (files.keep && !intent.Classify(phrase).matches(*files.keep)) continue;
      if (!WriteLine(stdout, TerminalSafe(phrase))) failure = errno ? errno : EIO;
      ++written;
    }
    if (failure == 0 && std::fflush(stdout) != 0) failure = errno ? errno : EIO;
  }
  if (failure != 0) {
    std::fprintf(stderr, "harvest: cannot write the list to stdout: %s\n", std::strerror(failure));
    return 1;
  }
  if (files.keep)
    std::fprintf(stderr, "intent: groups=%s written=%zu\n", GroupNames(*files.keep).c_str(),
                 written);
  return 0;
}

KeptSession::KeptSession(const std::string& path) : keeper_(path) {
  keeper_.SetReport([path, finishing = finishing_](const std::string& error) {
    if (*finishing) return;
    if (error.empty())
      PrintStatusLine("harvest: session file " + Quoted(path) + " is kept again");
    else
      PrintStatusLine("harvest: " + TerminalSafe(error) +
                      "; the run goes on and the session is tried again");
  });
}

void KeptSession::ContinueFrom(const SessionTail& tail, const PhraseList& list) {
  keeper_.ContinueFrom(tail, list);
}

void KeptSession::Keep(HarvestSession meta, const PhraseList& list) {
  keeper_.Keep(std::move(meta), list);
  last_ = std::chrono::steady_clock::now();
}

int KeptSession::Finish(HarvestSession meta, const PhraseList& list) {
  *finishing_ = true;
  std::string error;
  if (keeper_.KeepNow(std::move(meta), list, error)) return 0;
  std::fprintf(stderr, "harvest: %s\n", TerminalSafe(error).c_str());
  return 1;
}

}  // namespace longtail::cli
