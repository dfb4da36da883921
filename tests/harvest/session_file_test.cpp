#include "harvest/files/session_file.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "file_size_limit.h"
#include "harvest/files/session_journal.h"
#include "harvest/files/session_json.h"
#include "harvest/files/session_keeper.h"
#include "harvest/files/session_records.h"
#include "harvest/run/excluded_words.h"
#include "support/temp_dir.h"

namespace longtail {
namespace {

using testing::FileSizeLimit;
using testing::ReadAll;
using testing::TempDir;
using testing::WriteText;

PhraseOrigin Origin(std::string_view parent, int depth, const char* source) {
  return {SourceTag::Of(source), depth, parent};
}

HarvestSession Settings() {
  HarvestSession s;
  s.seeds = {"QQ", "手机", "qq"};  // seeds are listed as typed, repeats and all
  s.broad = false;
  s.mustContain = true;
  s.expansion = "abc";
  s.exclude = {"免费", "free"};
  s.maxDepth = 3;
  s.endpoints.sources = {"baidu", "soso"};
  s.endpoints.suggestHost = "127.0.0.1:9";
  s.endpoints.bases["baidu"] = "https://127.0.0.1:10";
  s.chains = {{"baidu", 2}, {"soso", 3}};
  s.failed = {"qq a"};
  return s;
}

// The seeds of Settings(), then `extra` children of "手机" found by baidu.
void FillList(PhraseList& list, int extra, int from = 0) {
  if (list.Count() == 0)
    for (const char* seed : {"QQ", "手机", "qq"}) list.Append(seed);
  for (int i = from; i < extra; ++i) {
    list.Append("手机 \"壳\",😀 " + std::to_string(i));
    list.SetOrigin(list.Count() - 1, Origin("手机", 1, i % 2 ? "baidu" : "soso"));
  }
}

void ExpectSameList(const PhraseList& read, const PhraseList& written) {
  ASSERT_EQ(read.Count(), written.Count());
  for (int i = 0; i < written.Count(); ++i) {
    ASSERT_EQ(read.View(i), written.View(i)) << i;
    EXPECT_EQ(read.Origin(i).parent, written.Origin(i).parent) << i;
    EXPECT_EQ(read.Origin(i).depth, written.Origin(i).depth) << i;
    EXPECT_EQ(read.Origin(i).source, written.Origin(i).source) << i;
  }
}

SessionState StateOf(const HarvestSession& meta, const PhraseList& list) {
  return {meta, list.Share(), list.EditCount()};
}

TEST(SessionFile, KeepingAppendsWhatIsNewAndReadsBackEverything) {
  TempDir dir;
  const std::string path = dir.file("run.session");
  HarvestSession meta = Settings();
  PhraseList list;
  FillList(list, 100);
  SessionJournalWriter writer(path);
  std::string error;
  ASSERT_TRUE(writer.Keep(StateOf(meta, list), error)) << error;
  const std::string first = ReadAll(path);

  // A keep with 100 more phrases, a new chain position, a failed phrase and changed
  // options appends to the file: what was there stays byte for byte.
  FillList(list, 200, 100);
  meta.chains[1].next = 150;
  meta.failed.push_back("qq b");
  meta.exclude.push_back("盗版");
  ASSERT_TRUE(writer.Keep(StateOf(meta, list), error)) << error;
  const std::string second = ReadAll(path);
  EXPECT_EQ(second.substr(0, first.size()), first);
  EXPECT_LT(second.size() - first.size(), first.size() + 200) << "the new part only";
  EXPECT_EQ(writer.Checkpoints(), 1u);

  HarvestSession read;
  PhraseList rebuilt;
  SessionTail tail;
  ASSERT_EQ(ReadSession(path, read, rebuilt, &tail, error), SessionReadStatus::Ok) << error;
  ExpectSameList(rebuilt, list);
  EXPECT_EQ(read.seeds, meta.seeds);
  EXPECT_EQ(read.exclude, meta.exclude);
  EXPECT_EQ(read.expansion, "abc");
  EXPECT_EQ(read.endpoints.bases.at("baidu"), "https://127.0.0.1:10");
  EXPECT_EQ(read.chains[1].next, 150);
  EXPECT_EQ(read.failed, meta.failed);
  EXPECT_TRUE(tail.notice.empty());

  // An edit other than appending is followed by a fresh checkpoint. The phrases "手机"
  // named keep it as their parent when it goes.
  list.Delete(1);
  ASSERT_TRUE(writer.Keep(StateOf(meta, list), error)) << error;
  EXPECT_EQ(writer.Checkpoints(), 2u);
  EXPECT_LT(ReadAll(path).size(), second.size());
  ASSERT_EQ(ReadSession(path, read, rebuilt, nullptr, error), SessionReadStatus::Ok) << error;
  ExpectSameList(rebuilt, list);
  EXPECT_EQ(rebuilt.Origin(5).parent, "手机");

  // The file replaced behind the writer's back is rewritten whole, not appended to.
  std::filesystem::copy_file(path, path + ".copy");
  std::filesystem::rename(path + ".copy", path);
  FillList(list, 210, 200);
  ASSERT_TRUE(writer.Keep(StateOf(meta, list), error)) << error;
  EXPECT_EQ(writer.Checkpoints(), 3u);
  ASSERT_EQ(ReadSession(path, read, rebuilt, nullptr, error), SessionReadStatus::Ok) << error;
  ExpectSameList(rebuilt, list);
}

TEST(SessionFile, ATornTailIsDroppedReportedAndCutOffWhenKeepingGoesOn) {
  TempDir dir;
  const std::string path = dir.file("run.session");
  HarvestSession meta = Settings();
  PhraseList list;
  FillList(list, 50);
  SessionJournalWriter writer(path);
  std::string error;
  ASSERT_TRUE(writer.Keep(StateOf(meta, list), error)) << error;
  const std::uint64_t kept = writer.FileBytes();
  FillList(list, 80, 50);
  ASSERT_TRUE(writer.Keep(StateOf(meta, list), error)) << error;
  const std::string whole = ReadAll(path);

  // Cut inside the last keep's records, and a tail of zeros as a crash may leave.
  for (const std::string& damaged : {whole.substr(0, whole.size() - 7), whole.substr(0, kept + 5),
                                     whole + std::string(300, '\0')}) {
    WriteText(path, damaged);
    HarvestSession read;
    PhraseList rebuilt;
    SessionTail tail;
    ASSERT_EQ(ReadSession(path, read, rebuilt, &tail, error), SessionReadStatus::Ok) << error;
    EXPECT_NE(tail.notice.find("cut short"), std::string::npos);
    EXPECT_GE(rebuilt.Count(), 53) << "no more than the last keep is lost";
    EXPECT_EQ(ReadAll(path), damaged) << "reading leaves the file as it is";

    // Keeping goes on from the valid part; the torn bytes are cut off first.
    SessionJournalWriter again(path);
    again.ContinueFrom(tail, rebuilt.EditCount());
    FillList(rebuilt, 90, rebuilt.Count() - 3);
    ASSERT_TRUE(again.Keep(StateOf(read, rebuilt), error)) << error;
    EXPECT_EQ(again.Checkpoints(), 0u);
    PhraseList reread;
    ASSERT_EQ(ReadSession(path, read, reread, &tail, error), SessionReadStatus::Ok) << error;
    EXPECT_TRUE(tail.notice.empty());
    ExpectSameList(reread, rebuilt);
  }
}

// Hand-made journals, to hold what the writer never writes.
std::string Record(RecordType type, const std::string& payload) {
  std::string out;
  const std::size_t begin = BeginRecord(out, type);
  out += payload;
  FinishRecord(out, begin);
  return out;
}

std::string Varint(std::uint64_t value) {
  std::string out;
  AppendVarint(out, value);
  return out;
}

// An entry of a record: its text, then its origin: source tag, parent text (none when
// null), depth; or, as `same`, the origin of the entry before it.
std::string Entry(const std::string& text, int tag = 0, const char* parent = nullptr,
                  int depth = 0) {
  std::string out;
  AppendSized(out, text);
  out += static_cast<char>(parent ? 1 : 2);
  out += Varint(tag);
  if (parent) AppendSized(out, parent);
  out += Varint(depth);
  return out;
}

std::string SameOrigin(const std::string& text) {
  std::string out;
  AppendSized(out, text);
  out += '\0';
  return out;
}

std::string Journal(const std::string& entries, std::uint32_t version = kSessionVersion) {
  HarvestSession meta;
  meta.seeds = {"qq"};
  return SessionHead(version) + Record(RecordType::Meta, SessionMetaJson(meta)) +
         Record(RecordType::Tags, Varint(1) + Varint(4) + "soso") +
         Record(RecordType::Entries, Varint(0) + entries);
}

std::string JsonSession(const std::string& results) {
  return R"({"format": "longtail-session", "version": 1, "seeds": ["qq"],
    "options": {"broad": true, "mustContain": false, "expansion": "", "exclude": [], "maxDepth": 0},
    "sources": ["soso"], "hosts": {"suggest": "127.0.0.1:1", "search": "127.0.0.1:1", "bases": {}},
    "results": [{"phrase": "qq", "source": "", "parent": -1, "depth": 0})" +
         results + R"(], "chains": [{"source": "soso", "next": 1}], "failed": []})";
}

TEST(SessionFile, DamagedSessionsAreRefusedNamingTheEntryAndLeftUntouched) {
  TempDir dir;
  const std::string seed = Entry("qq");
  const std::string child = Entry("x", 1, "qq", 1);
  std::string flipped = Journal(seed + child) + Record(RecordType::Failed, Varint(0));
  flipped[flipped.size() - 14] ^= 0x20;  // inside the entries, a record before the last
  struct Case {
    std::string bytes;
    SessionReadStatus status;
    const char* says;
  };
  const Case cases[] = {
      {Journal(seed + Entry("x", 1, "X", 1)), SessionReadStatus::Damaged,
       "entry 2 (\"x\") names a parent that does not come before it"},
      {Journal(seed + Entry("x", 1, "qq", 2)), SessionReadStatus::Damaged,
       "entry 2 (\"x\") has depth 2 where its parent's depth + 1 is 1"},
      {Journal(seed + child + SameOrigin("X")), SessionReadStatus::Damaged,
       "entry 3 (\"X\") repeats entry 2"},
      {Journal(seed + Entry("x", 9, "qq", 1)), SessionReadStatus::Damaged,
       "entry 2 names an unknown source"},
      {flipped, SessionReadStatus::Damaged, "does not check"},
      {Journal(seed, kSessionVersion + 1), SessionReadStatus::Newer, "newer version (format 3"},
      {"{not json", SessionReadStatus::Damaged, "not a session"},
      {"plain text", SessionReadStatus::Damaged, "not a session"},
      {JsonSession(R"(,{"phrase": "x", "source": "soso", "parent": 1, "depth": 1})"),
       SessionReadStatus::Damaged, "entry 2 (\"x\") names a parent that does not come before it"},
      {JsonSession(R"(,{"phrase": "x", "source": "soso", "parent": 0, "depth": 1},
                      {"phrase": "X", "source": "soso", "parent": 0, "depth": 1})"),
       SessionReadStatus::Damaged, "entry 3 (\"X\") repeats entry 2"},
  };
  const std::string path = dir.file("run.session");
  for (const Case& c : cases) {
    WriteText(path, c.bytes);
    HarvestSession read;
    PhraseList list;
    std::string error;
    EXPECT_EQ(ReadSession(path, read, list, nullptr, error), c.status) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(ReadAll(path), c.bytes);
  }
  HarvestSession read;
  PhraseList list;
  std::string error;
  EXPECT_EQ(ReadSession(dir.file("none"), read, list, nullptr, error), SessionReadStatus::Missing);
  EXPECT_EQ(ReadSession(dir.path().string(), read, list, nullptr, error),
            SessionReadStatus::Unreadable);
  EXPECT_NE(error.find("is a directory"), std::string::npos) << error;
  EXPECT_EQ(ProbeSessionFile(dir.path().string()), SessionFileKind::Directory);
  EXPECT_EQ(ProbeSessionFile(path), SessionFileKind::Session);
  WriteText(path, "plain text");
  EXPECT_EQ(ProbeSessionFile(path), SessionFileKind::NotASession);
}

TEST(SessionFile, AnOldJsonSessionResumesAndIsKeptAsAJournalFromThen) {
  TempDir dir;
  const std::string path = dir.file("old.session.json");
  // As the JSON-writing version wrote it.
  WriteText(path, R"({
 "format": "longtail-session",
 "version": 1,
 "seeds": ["qq", "手机"],
 "options": {"broad": false, "mustContain": true, "expansion": "ab", "exclude": ["免费"], "maxDepth": 3},
 "sources": ["baidu", "soso"],
 "hosts": {"suggest": "127.0.0.1:9", "search": "127.0.0.1:8600", "bases": {"baidu": "https://127.0.0.1:10"}},
 "results": [
  {"phrase": "qq", "source": "", "parent": -1, "depth": 0},
  {"phrase": "手机", "source": "", "parent": -1, "depth": 0},
  {"phrase": "手机壳", "source": "baidu", "parent": 1, "depth": 1},
  {"phrase": "手机壳 红", "source": "soso", "parent": 2, "depth": 2}
 ],
 "chains": [{"source": "baidu", "next": 2}, {"source": "soso", "next": 3}],
 "failed": ["qq a"]
}
)");
  HarvestSession read;
  PhraseList list;
  SessionTail tail;
  std::string error;
  ASSERT_EQ(ReadSession(path, read, list, &tail, error), SessionReadStatus::Ok) << error;
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Origin(3).parent, "手机壳");
  EXPECT_EQ(list.Origin(3).depth, 2);
  EXPECT_EQ(list.Origin(2).source, SourceTag::Of("baidu"));
  EXPECT_EQ(read.chains[1].next, 3);
  EXPECT_EQ(read.failed, std::vector<std::string>{"qq a"});
  EXPECT_EQ(read.endpoints.bases.at("baidu"), "https://127.0.0.1:10");

  SessionKeeper keeper(path);
  keeper.ContinueFrom(tail, list);
  ASSERT_TRUE(keeper.KeepNow(read, list, error)) << error;
  EXPECT_EQ(ReadAll(path).substr(0, kSessionMark.size()), kSessionMark);
  PhraseList again;
  ASSERT_EQ(ReadSession(path, read, again, nullptr, error), SessionReadStatus::Ok) << error;
  ExpectSameList(again, list);
}

TEST(SessionFile, AFailingWriteIsToldAtOnceAndTheNextOneCatchesUp) {
  TempDir dir;
  const std::string path = dir.file("run.session");
  std::vector<std::string> told;
  SessionKeeper keeper(path);
  keeper.SetReport([&](const std::string& error) { told.push_back(error); });
  const HarvestSession meta = Settings();
  PhraseList list;
  FillList(list, 10);
  std::string error;
  ASSERT_TRUE(keeper.KeepNow(meta, list, error)) << error;
  FillList(list, 2000, 10);
  {
    FileSizeLimit limit(4096);  // as a full disk
    EXPECT_FALSE(keeper.KeepNow(meta, list, error));
  }
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find(path), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("too large"), std::string::npos) << told[0];
  EXPECT_EQ(keeper.LastError(), told[0]);
  HarvestSession read;
  PhraseList rebuilt;
  ASSERT_EQ(ReadSession(path, read, rebuilt, nullptr, error), SessionReadStatus::Ok) << error;
  EXPECT_EQ(rebuilt.Count(), 13) << "the file still holds the last keep, whole";

  ASSERT_TRUE(keeper.KeepNow(meta, list, error)) << error;
  EXPECT_EQ(told.back(), "") << "told that it works again";
  ASSERT_EQ(ReadSession(path, read, rebuilt, nullptr, error), SessionReadStatus::Ok) << error;
  ExpectSameList(rebuilt, list);
}

// The phrase a keeping process lists as its `i`th; long enough that a keep spans records.
std::string Nth(int i) {
  return "phrase " + std::to_string(i) + std::string(40, 'x');
}

// Lists the next phrase, named by the one at half its place.
void AppendNth(PhraseList& list) {
  const int i = list.Count();
  list.Append(Nth(i));
  if (i == 0) return;
  list.SetOrigin(i, Origin(Nth(i / 2), list.Origin(i / 2).depth + 1, "soso"));
}

// Keeps a growing list until killed, telling `pipe` each count it has kept.
[[noreturn]] void KeepUntilKilled(const std::string& path, int pipe) {
  SessionJournalWriter writer(path);
  HarvestSession meta;
  meta.seeds = {Nth(0)};
  PhraseList list;
  for (int round = 0;; ++round) {
    for (int n = 0; n < 3000; ++n) AppendNth(list);
    meta.chains = {{"soso", list.Count() / 2}};
    std::string error;
    if (!writer.Keep(StateOf(meta, list), error)) _exit(2);
    const int kept = list.Count();
    if (::write(pipe, &kept, sizeof kept) != sizeof kept) _exit(3);
  }
}

TEST(SessionFile, KilledAtRandomPointsWhileKeepingLosesAtMostTheKeepUnderWay) {
  TempDir dir;
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 5; ++round) {
    const std::string path = dir.file("kill" + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      KeepUntilKilled(path, fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 300)(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    int kept = 0;
    for (int n; ::read(fds[0], &n, sizeof n) == sizeof n;) kept = n;
    ::close(fds[0]);
    if (!std::filesystem::exists(path)) continue;  // killed before its first keep

    HarvestSession read;
    PhraseList list;
    SessionTail tail;
    std::string error;
    ASSERT_EQ(ReadSession(path, read, list, &tail, error), SessionReadStatus::Ok) << error;
    ASSERT_GE(list.Count(), kept) << "everything kept before the kill is there";
    for (int i = 1; i < list.Count(); ++i) {
      ASSERT_EQ(list.View(i), Nth(i)) << "in order, each once";
      ASSERT_EQ(list.Origin(i).parent, Nth(i / 2));
    }
    ASSERT_LE(read.chains.at(0).next, list.Count());

    // Resumed and kept to the end, the file holds what one uninterrupted keeping would.
    SessionJournalWriter writer(path);
    writer.ContinueFrom(tail, list.EditCount());
    while (list.Count() < 12000) AppendNth(list);
    ASSERT_TRUE(writer.Keep(StateOf(read, list), error)) << error;
    PhraseList whole;
    ASSERT_EQ(ReadSession(path, read, whole, &tail, error), SessionReadStatus::Ok) << error;
    EXPECT_TRUE(tail.notice.empty());
    ExpectSameList(whole, list);
  }
}

TEST(ExcludeWords, TypedWordsSplitAtSpacesAndAsciiOrFullWidthCommas) {
  EXPECT_EQ(SplitExcludeWords(" 免费, free，盗版  x\t"),
            (std::vector<std::string>{"免费", "free", "盗版", "x"}));
}

}  // namespace
}  // namespace longtail
