#include "harvest/files/session_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "harvest/files/atomic_file.h"
#include "harvest/files/session_json.h"
#include "harvest/files/session_list_builder.h"
#include "harvest/files/session_origin.h"
#include "harvest/files/session_records.h"

namespace longtail {
namespace {

// Replaced records may take this much before half the file, too, before a checkpoint.
constexpr std::uint64_t kSupersededFloor = std::uint64_t(1) << 20;

// How an entry names its origin.
enum OriginKind : std::uint8_t {
  kSameAsPrevious = 0,  // the entry before it in the same record (one answer's phrases)
  kParentText = 1,      // the parent by its text
  kNoParent = 2,
};

// Writes the records of one keep into a sink (an AtomicFileWriter or an AppendFile),
// declaring the source ids it meets in `tags` as they first occur.
template <typename Sink>
class RecordBatch {
 public:
  RecordBatch(Sink& sink, std::vector<std::string>& tags) : sink_(sink), tags_(tags) {}

  void Meta(const std::string& json) {
    std::string& out = sink_.Buffer();
    const std::size_t begin = BeginRecord(out, RecordType::Meta);
    out += json;
    FinishRecord(out, begin);
    sink_.FlushIfFull();
  }

  void Entries(const PhraseList::Snapshot& list, int from, int to) {
    for (int i = from; i < to; ++i) {
      if (record_.empty()) StartEntries(i);
      AppendEntry(list.View(i), SessionOriginAt(list, i));
      if (record_.size() >= kRecordTargetBytes) EmitEntries();
    }
    EmitEntries();
  }

  void Failed(const std::vector<std::string>& failed, std::size_t from) {
    std::string payload;
    for (std::size_t i = from; i < failed.size(); ++i) {
      if (payload.empty()) AppendVarint(payload, i);
      AppendSized(payload, failed[i]);
      if (payload.size() >= kRecordTargetBytes || i + 1 == failed.size()) {
        Emit(RecordType::Failed, payload);
        payload.clear();
      }
    }
  }

  // The payload of a positions record for `chains`; its source ids are declared.
  std::string PositionsPayload(const std::vector<ChainPosition>& chains) {
    std::string payload;
    for (const ChainPosition& chain : chains) {
      AppendVarint(payload, Tag(chain.source));
      AppendVarint(payload, static_cast<std::uint64_t>(std::max<std::int32_t>(chain.next, 0)));
    }
    return payload;
  }

  void Positions(const std::string& payload) { Emit(RecordType::Positions, payload); }

  // Declares the source ids met but not yet written, so the file knows every one the
  // writer's table holds.
  void DeclarePending() {
    if (declared_ == tags_.size()) return;
    std::string& out = sink_.Buffer();
    DeclareTags(out);
    sink_.FlushIfFull();
  }

 private:
  void StartEntries(int first) {
    AppendVarint(record_, static_cast<std::uint64_t>(first));
    previous_.reset();
  }

  void AppendEntry(std::string_view text, const SessionOrigin& origin) {
    AppendSized(record_, text);
    const std::uint64_t tag = origin.source.empty() ? 0 : Tag(origin.source);
    const Named named{tag, origin.parentText, origin.depth};
    if (previous_ && *previous_ == named) {
      record_ += static_cast<char>(kSameAsPrevious);
      return;
    }
    previous_ = named;
    record_ += static_cast<char>(origin.parentText ? kParentText : kNoParent);
    AppendVarint(record_, tag);
    if (origin.parentText) AppendSized(record_, *origin.parentText);
    AppendVarint(record_, static_cast<std::uint64_t>(std::max(origin.depth, 0)));
  }

  void EmitEntries() {
    if (record_.empty()) return;
    Emit(RecordType::Entries, record_);
    record_.clear();
  }

  // The tags declared since the last record go first: a record names only declared ones.
  void Emit(RecordType type, const std::string& payload) {
    std::string& out = sink_.Buffer();
    DeclareTags(out);
    const std::size_t begin = BeginRecord(out, type);
    out += payload;
    FinishRecord(out, begin);
    sink_.FlushIfFull();
  }

  void DeclareTags(std::string& out) {
    if (declared_ == tags_.size()) return;
    const std::size_t begin = BeginRecord(out, RecordType::Tags);
    AppendVarint(out, declared_ + 1);
    for (; declared_ < tags_.size(); ++declared_) AppendSized(out, tags_[declared_]);
    FinishRecord(out, begin);
  }

  std::uint64_t Tag(std::string_view id) {
    if (lastTag_ > 0 && tags_[lastTag_ - 1] == id) return lastTag_;
    auto found = std::find(tags_.begin(), tags_.end(), id);
    if (found == tags_.end()) found = tags_.insert(tags_.end(), std::string(id));
    lastTag_ = static_cast<std::uint64_t>(found - tags_.begin()) + 1;
    return lastTag_;
  }

  struct Named {
    std::uint64_t tag;
    std::optional<std::string_view> parentText;
    int depth;
    bool operator==(const Named&) const = default;
  };

  Sink& sink_;
  std::vector<std::string>& tags_;
  std::size_t declared_ = tags_.size();
  std::uint64_t lastTag_ = 0;
  std::string record_;
  std::optional<Named> previous_;
};

// The end of a session file opened to append to, written at its known length.
class AppendFile {
 public:
  enum class Opened { Ok, Changed, Failed };
  ~AppendFile() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Changed: the file is not the one last written (gone, replaced or shorter).
  Opened Open(const std::string& path, const SessionTail& file, std::string& error) {
    path_ = path;
    start_ = end_ = file.validBytes;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) {
      if (errno == ENOENT) return Opened::Changed;
      error = CannotCreateFile(path, errno);
      return Opened::Failed;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || std::uint64_t(st.st_dev) != file.device ||
        std::uint64_t(st.st_ino) != file.inode || std::uint64_t(st.st_size) < file.validBytes)
      return Opened::Changed;
    // Bytes past the last keep are a torn record or a write that failed: they go.
    if (std::uint64_t(st.st_size) > file.validBytes && !CutBack()) {
      error = CannotCreateFile(path, errno);
      return Opened::Failed;
    }
    return Opened::Ok;
  }

  std::string& Buffer() { return buffer_; }
  void FlushIfFull() {
    if (buffer_.size() >= kRecordTargetBytes) Flush();
  }

  // Writes the rest and syncs; on failure cuts the file back to where this append began.
  // `cutBack` says whether that worked.
  bool Finish(std::string& error, bool& cutBack) {
    Flush();
    if (error_ == 0 && end_ > start_ && ::fdatasync(fd_) != 0) error_ = errno;
    cutBack = true;
    if (error_ == 0) return true;
    error = "Cannot write file \"" + path_ + "\". " + std::strerror(error_);
    cutBack = CutBack();
    return false;
  }

  std::uint64_t End() const { return end_; }

 private:
  void Flush() {
    std::size_t done = 0;
    while (error_ == 0 && done < buffer_.size()) {
      const ssize_t n =
          ::pwrite(fd_, buffer_.data() + done, buffer_.size() - done, static_cast<off_t>(end_));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error_ = errno;
        break;
      }
      done += static_cast<std::size_t>(n);
      end_ += static_cast<std::uint64_t>(n);
    }
    buffer_.clear();
  }

  bool CutBack() { return ::ftruncate(fd_, static_cast<off_t>(start_)) == 0; }

  std::string path_;
  std::string buffer_;
  int fd_ = -1;
  int error_ = 0;
  std::uint64_t start_ = 0;
  std::uint64_t end_ = 0;
};

std::uint64_t RecordBytes(std::size_t payload) {
  return kRecordHeadBytes + payload;
}

}  // namespace

void SessionJournalWriter::ContinueFrom(const SessionTail& tail, std::uint64_t editCount) {
  written_ = {};
  written_.file = tail;
  written_.editCount = editCount;
  HarvestSession meta;
  std::string why;
  if (!tail.appendable || !ReadSessionMeta(tail.metaJson, meta, why)) {
    written_.file.appendable = false;
    return;
  }
  written_.seeds = std::move(meta.seeds);
}

bool SessionJournalWriter::NeedsCheckpoint(const SessionState& state) const {
  const SessionTail& file = written_.file;
  return !file.appendable || !state.editCount || *state.editCount != written_.editCount ||
         state.list.Count() < file.entries || state.meta.failed.size() < file.failed ||
         state.meta.seeds != written_.seeds ||
         file.superseded > std::max(kSupersededFloor, file.validBytes / 2);
}

bool SessionJournalWriter::Keep(const SessionState& state, std::string& error) {
  const std::string meta = SessionMetaJson(state.meta);
  if (!NeedsCheckpoint(state)) {
    switch (Append(state, meta, error)) {
      case AppendResult::Written:
        return true;
      case AppendResult::Failed:
        return false;
      case AppendResult::Changed:
        break;
    }
  }
  return Checkpoint(state, meta, error);
}

SessionJournalWriter::AppendResult SessionJournalWriter::Append(const SessionState& state,
                                                                const std::string& meta,
                                                                std::string& error) {
  AppendFile file;
  switch (file.Open(path_, written_.file, error)) {
    case AppendFile::Opened::Ok:
      break;
    case AppendFile::Opened::Changed:
      return AppendResult::Changed;
    case AppendFile::Opened::Failed:
      written_.file.appendable = false;
      return AppendResult::Failed;
  }
  Written next = written_;
  SessionTail& tail = next.file;
  RecordBatch batch(file, tail.tags);
  if (meta != tail.metaJson) {
    batch.Meta(meta);
    tail.superseded += RecordBytes(tail.metaJson.size());
    tail.metaJson = meta;
  }
  batch.Entries(state.list, static_cast<int>(tail.entries), state.list.Count());
  batch.Failed(state.meta.failed, tail.failed);
  const std::string positions = batch.PositionsPayload(state.meta.chains);
  if (positions != tail.positions) {
    batch.Positions(positions);
    tail.superseded += RecordBytes(tail.positions.size());
    tail.positions = positions;
  }
  batch.DeclarePending();
  bool cutBack = true;
  if (!file.Finish(error, cutBack)) {
    // What the failed write left was cut off, so the file still ends at the last keep; if
    // it could not be, the next keep rewrites the file.
    written_.file.appendable = cutBack;
    return AppendResult::Failed;
  }
  tail.validBytes = file.End();
  tail.entries = state.list.Count();
  tail.failed = state.meta.failed.size();
  next.editCount = *state.editCount;
  written_ = std::move(next);
  return AppendResult::Written;
}

bool SessionJournalWriter::Checkpoint(const SessionState& state, const std::string& meta,
                                      std::string& error) {
  written_.file.appendable = false;
  AtomicFileWriter file;
  if (!file.Open(path_, error)) return false;
  Written next;
  SessionTail& tail = next.file;
  file.Buffer() += SessionHead(kSessionVersion);
  RecordBatch batch(file, tail.tags);
  batch.Meta(meta);
  tail.metaJson = meta;
  batch.Entries(state.list, 0, state.list.Count());
  batch.Failed(state.meta.failed, 0);
  tail.positions = batch.PositionsPayload(state.meta.chains);
  batch.Positions(tail.positions);
  if (!file.Commit(error)) return false;
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) return true;  // written; the next keep rewrites it
  tail.appendable = true;
  tail.validBytes = std::uint64_t(st.st_size);
  tail.device = std::uint64_t(st.st_dev);
  tail.inode = std::uint64_t(st.st_ino);
  tail.entries = state.list.Count();
  tail.failed = state.meta.failed.size();
  next.seeds = state.meta.seeds;
  next.editCount = state.editCount.value_or(0);
  written_ = std::move(next);
  ++checkpoints_;
  return true;
}

namespace {

// Reads the records of a journal into a session and a list.
class JournalReader {
 public:
  JournalReader(HarvestSession& session, PhraseList& list, SessionTail& tail)
      : session_(session), list_(list), tail_(tail) {}

  // False with `why` when a record cannot be taken.
  bool Take(RecordType type, std::string_view payload, std::string& why) {
    if (!builder_ && type != RecordType::Meta) {
      why = "it does not start with its settings";
      return false;
    }
    switch (type) {
      case RecordType::Meta:
        return TakeMeta(payload, why);
      case RecordType::Tags:
        return TakeTags(payload, why);
      case RecordType::Entries:
        return TakeEntries(payload, why);
      case RecordType::Failed:
        return TakeFailed(payload, why);
      case RecordType::Positions:
        return TakePositions(payload, why);
    }
    why = "a record of an unknown kind follows entry " + std::to_string(list_.Count());
    return false;
  }

  bool Finish(std::string& why) {
    if (!builder_) {
      why = "it holds no settings";
      return false;
    }
    return builder_->Finish(why);
  }

 private:
  bool TakeMeta(std::string_view payload, std::string& why) {
    HarvestSession read = session_;
    if (!ReadSessionMeta(payload, read, why)) return false;
    if (builder_) {
      if (read.seeds != session_.seeds) {
        why = "its settings change its seeds";
        return false;
      }
      tail_.superseded += RecordBytes(tail_.metaJson.size());
    } else {
      builder_.emplace(list_, read.seeds.size());
    }
    session_ = std::move(read);
    tail_.metaJson.assign(payload);
    return true;
  }

  bool TakeTags(std::string_view payload, std::string& why) {
    PayloadReader in(payload);
    if (in.Varint() != tail_.tags.size() + 1) {
      why = "its source ids are out of order";
      return false;
    }
    while (in.Ok() && !in.AtEnd()) tail_.tags.emplace_back(in.Sized());
    if (in.Ok()) return true;
    why = "a record of source ids is cut short";
    return false;
  }

  bool TakeEntries(std::string_view payload, std::string& why) {
    PayloadReader in(payload);
    if (in.Varint() != static_cast<std::uint64_t>(list_.Count())) {
      why = "entries are out of order after entry " + std::to_string(list_.Count());
      return false;
    }
    std::optional<SessionOrigin> previous;
    while (in.Ok() && !in.AtEnd()) {
      const std::string_view text = in.Sized();
      const std::int64_t index = list_.Count();
      const std::uint8_t kind = in.Byte();
      SessionOrigin origin;
      if (kind == kSameAsPrevious) {
        if (!previous)
          return Bad(index, "names the origin of an entry before it that is not there", why);
        origin = *previous;
      } else if (kind <= kNoParent) {
        const std::uint64_t tag = in.Varint();
        if (tag > tail_.tags.size()) return Bad(index, "names an unknown source", why);
        if (tag > 0) origin.source = tail_.tags[tag - 1];
        if (kind == kParentText) origin.parentText = in.Sized();
        const std::uint64_t depth = in.Varint();
        origin.depth = depth > PhraseOrigin::kDeepest ? -1 : static_cast<int>(depth);
      } else {
        return Bad(index, "names its origin in an unknown way", why);
      }
      if (!in.Ok()) break;
      if (!builder_->Add(text, origin, why)) return false;
      previous = origin;
    }
    if (in.Ok()) return true;
    why = "a record of entries is cut short after entry " + std::to_string(list_.Count());
    return false;
  }

  bool TakeFailed(std::string_view payload, std::string& why) {
    PayloadReader in(payload);
    if (in.Varint() != session_.failed.size()) {
      why = "its failed phrases are out of order";
      return false;
    }
    while (in.Ok() && !in.AtEnd()) session_.failed.emplace_back(in.Sized());
    if (in.Ok()) return true;
    why = "a record of failed phrases is cut short";
    return false;
  }

  bool TakePositions(std::string_view payload, std::string& why) {
    PayloadReader in(payload);
    std::vector<ChainPosition> chains;
    while (in.Ok() && !in.AtEnd()) {
      const std::uint64_t tag = in.Varint();
      const std::uint64_t next = in.Varint();
      if (!in.Ok()) break;
      if (tag == 0 || tag > tail_.tags.size() || !FindSource(tail_.tags[tag - 1])) {
        why = "a chain names an unknown source";
        return false;
      }
      if (next > static_cast<std::uint64_t>(list_.Count())) {
        why = "a chain stands past the end of the list";
        return false;
      }
      chains.push_back({tail_.tags[tag - 1], static_cast<std::int32_t>(next)});
    }
    if (!in.Ok()) {
      why = "a record of chain positions is cut short";
      return false;
    }
    if (!tail_.positions.empty()) tail_.superseded += RecordBytes(tail_.positions.size());
    tail_.positions.assign(payload);
    session_.chains = std::move(chains);
    return true;
  }

  bool Bad(std::int64_t index, const std::string& what, std::string& why) {
    why = "entry " + std::to_string(index + 1) + " " + what;
    return false;
  }

  HarvestSession& session_;
  PhraseList& list_;
  SessionTail& tail_;
  std::optional<SessionListBuilder> builder_;
};

}  // namespace

SessionReadStatus ReadJournal(int fd, const std::string& name, HarvestSession& session,
                              PhraseList& list, SessionTail& tail, std::string& error) {
  const std::string damaged = "session file \"" + name + "\" is damaged: ";
  RecordReader reader(fd);
  std::uint32_t version = 0;
  if (!reader.ReadHead(version)) {
    error = "session file \"" + name + "\" is not a session or is damaged";
    return SessionReadStatus::Damaged;
  }
  if (version > static_cast<std::uint32_t>(kSessionVersion)) {
    error = "session file \"" + name + "\" was written by a newer version (format " +
            std::to_string(version) + "; this one reads up to " + std::to_string(kSessionVersion) +
            ")";
    return SessionReadStatus::Newer;
  }
  HarvestSession read;
  SessionTail at;
  JournalReader journal(read, list, at);
  std::string why;
  for (bool more = true; more;) {
    switch (reader.Next()) {
      case RecordReader::Step::Record:
        if (!journal.Take(reader.Type(), reader.Payload(), why)) {
          error = damaged + why;
          return SessionReadStatus::Damaged;
        }
        break;
      case RecordReader::Step::End:
        more = false;
        break;
      case RecordReader::Step::Torn:
        at.tornBytes = reader.TornBytes();
        at.notice = "session file \"" + name + "\": its last " + std::to_string(at.tornBytes) +
                    " bytes were cut short by a write that never ended; they are dropped "
                    "and the session goes on from the " +
                    std::to_string(list.Count()) + " phrases before them";
        more = false;
        break;
      case RecordReader::Step::Damaged:
        error =
            damaged + "a record after entry " + std::to_string(list.Count()) + " does not check";
        return SessionReadStatus::Damaged;
      case RecordReader::Step::Unreadable:
        error = "cannot read session file \"" + name + "\". " + std::strerror(errno);
        return SessionReadStatus::Unreadable;
    }
  }
  if (!journal.Finish(why)) {
    error = damaged + why;
    return SessionReadStatus::Damaged;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0) {
    at.device = std::uint64_t(st.st_dev);
    at.inode = std::uint64_t(st.st_ino);
  }
  at.appendable = true;
  at.validBytes = reader.ValidBytes();
  at.entries = list.Count();
  at.failed = read.failed.size();
  session = std::move(read);
  tail = std::move(at);
  return SessionReadStatus::Ok;
}

}  // namespace longtail
