#include "harvest/files/session_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "harvest/files/session_journal.h"
#include "harvest/files/session_json.h"
#include "harvest/files/session_records.h"

namespace longtail {
namespace {

// A version 1 session larger than this is not one this program wrote.
constexpr std::uint64_t kLargestJsonSession = std::uint64_t(1) << 31;

// Closes a descriptor when it goes out of scope.
struct FileHandle {
  int fd;
  ~FileHandle() {
    if (fd >= 0) ::close(fd);
  }
};

std::string FirstBytes(int fd, std::size_t count) {
  std::string bytes(count, '\0');
  ssize_t n;
  do {
    n = ::pread(fd, bytes.data(), count, 0);
  } while (n < 0 && errno == EINTR);
  bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return bytes;
}

}  // namespace

SessionReadStatus ReadSession(const std::string& path, HarvestSession& session, PhraseList& list,
                              SessionTail* tail, std::string& error) {
  // Not blocking: a FIFO given as the session must not hang the start.
  const FileHandle file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) {
    const int err = errno;
    error = "cannot read session file \"" + path + "\". " + std::strerror(err);
    return err == ENOENT ? SessionReadStatus::Missing : SessionReadStatus::Unreadable;
  }
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) {
    error = "cannot read session file \"" + path + "\". " + std::strerror(errno);
    return SessionReadStatus::Unreadable;
  }
  if (S_ISDIR(st.st_mode)) {
    error = "session file \"" + path + "\" is a directory, not a file";
    return SessionReadStatus::Unreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "session file \"" + path + "\" is not a regular file";
    return SessionReadStatus::Unreadable;
  }
  const std::string start = FirstBytes(file.fd, kSessionMark.size());
  SessionTail at;
  if (start == kSessionMark) {
    const SessionReadStatus status = ReadJournal(file.fd, path, session, list, at, error);
    if (status == SessionReadStatus::Ok && tail) *tail = std::move(at);
    return status;
  }
  if (!LooksLikeJsonSession(start)) {
    error = "session file \"" + path + "\" is not a session or is damaged";
    return SessionReadStatus::Damaged;
  }
  if (std::uint64_t(st.st_size) > kLargestJsonSession) {
    error = "session file \"" + path + "\" is too large to be a session";
    return SessionReadStatus::Damaged;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read session file \"" + path + "\". " + std::strerror(errno);
    return SessionReadStatus::Unreadable;
  }
  const SessionReadStatus status = ReadJsonSession(in, path, session, list, error);
  if (status == SessionReadStatus::Ok && tail)
    *tail = SessionTail{};  // rewritten at the first keep
  return status;
}

SessionReadStatus ReadSessionFile(const std::string& path, HarvestSession& session,
                                  std::string& error) {
  PhraseList list;
  HarvestSession read;
  const SessionReadStatus status = ReadSession(path, read, list, nullptr, error);
  if (status != SessionReadStatus::Ok) return status;
  TakeResults(read, list.Share());
  session = std::move(read);
  return status;
}

bool WriteSessionFile(const std::string& path, const HarvestSession& session, std::string& error) {
  PhraseList list;
  RestoreResults(session, list);
  SessionJournalWriter writer(path);
  return writer.Keep({session, list.Share(), std::nullopt}, error);
}

void TakeResults(HarvestSession& session, const PhraseList::Snapshot& list) {
  const std::vector<std::int32_t> parents = list.ParentItems();
  session.results.clear();
  session.results.reserve(static_cast<std::size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) {
    const PhraseOrigin origin = list.Origin(i);
    session.results.push_back({std::string(list.View(i)), origin.source,
                               parents[static_cast<std::size_t>(i)], origin.depth});
  }
}

void RestoreResults(const HarvestSession& session, PhraseList& list) {
  list.Clear();
  for (const SessionPhrase& phrase : session.results) list.Append(phrase.text);
  // Parents may come later in the list: origins are set once every phrase is listed.
  for (std::size_t i = 0; i < session.results.size(); ++i) {
    const SessionPhrase& phrase = session.results[i];
    PhraseOrigin origin{phrase.source, phrase.depth, std::nullopt};
    if (phrase.parent >= 0 && static_cast<std::size_t>(phrase.parent) < session.results.size())
      origin.parent = session.results[static_cast<std::size_t>(phrase.parent)].text;
    list.SetOrigin(static_cast<int>(i), origin);
  }
}

SessionFileKind ProbeSessionFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT ? SessionFileKind::Missing : SessionFileKind::Unreadable;
  if (S_ISDIR(st.st_mode)) return SessionFileKind::Directory;
  const FileHandle file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) return SessionFileKind::Unreadable;
  if (!S_ISREG(st.st_mode)) return SessionFileKind::NotASession;
  const std::string start = FirstBytes(file.fd, 64);
  if (start.starts_with(kSessionMark)) return SessionFileKind::Session;
  // A version 1 file names its format in its first line or two.
  if (LooksLikeJsonSession(start) && start.find("\"longtail-session\"") != std::string::npos)
    return SessionFileKind::Session;
  return SessionFileKind::NotASession;
}

}  // namespace longtail
