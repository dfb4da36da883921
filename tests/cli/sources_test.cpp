// longtail-cli sources, and harvests that pick their sources, against serve-demo.

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/child_process.h"
#include "harvest/demo/phrase_graph.h"
#include "harvest/run/admission.h"
#include "harvest/sources/source_registry.h"
#include "net/loopback_http_server.h"
#include "support/temp_dir.h"
#include "text/ascii_case.h"
#include "text/cp936.h"

namespace longtail {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::Lines;
using testing::ReadFile;

constexpr int kGraphSize = 300;

// One serve-demo for the whole suite, as a user starts it.
class CliSources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demo_ = new ChildProcess({"serve-demo", "--port", "0", "--phrases", std::to_string(kGraphSize)},
                             "sources_demo");
    base_ = BaseOf(*demo_);
  }
  // Where a serve-demo listens, once it says so.
  static std::string BaseOf(ChildProcess& demo) {
    std::string out;
    for (int i = 0; i < 500 && out.find('\n') == std::string::npos; ++i) {
      std::this_thread::sleep_for(10ms);
      out = demo.Out();
    }
    const std::string prefix = "serving on ";
    if (out.rfind(prefix, 0) != 0) return out;
    return out.substr(prefix.size(), out.find(' ', prefix.size()) - prefix.size());
  }
  static void TearDownTestSuite() {
    demo_->Signal(SIGTERM);
    demo_->Wait();
    delete demo_;
  }
  void SetUp() override { ASSERT_EQ(base_.rfind("http://127.0.0.1:", 0), 0u) << demo_->Out(); }

  // A harvest asking `ids` (comma-separated), all at the demo.
  static std::vector<std::string> Harvest(const std::string& ids, std::vector<std::string> extra) {
    std::vector<std::string> args = {"harvest", "--sources", ids, "--retries", "0", "--quiet"};
    std::stringstream list(ids);
    for (std::string id; std::getline(list, id, ',');) {
      args.push_back("--host");
      args.push_back(id + "=" + base_);
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  static ChildProcess* demo_;
  static std::string base_;
  testing::TempDir dir_;
};

ChildProcess* CliSources::demo_ = nullptr;
std::string CliSources::base_;

struct Row {
  std::string phrase, source, parent;
  int depth = 0;
};

std::vector<Row> JsonRows(const std::string& text) {
  std::vector<Row> rows;
  for (const std::string& line : Lines(text, "\n")) {
    const nlohmann::json o = nlohmann::json::parse(line);
    rows.push_back({o["phrase"], o["source"], o["parent"], o["depth"]});
  }
  return rows;
}

int Variant(const std::string& id) {
  return static_cast<int>(FindSource(id) - AllSources().data());
}

TEST_F(CliSources, ListsEverySourceOnALine) {
  ChildProcess p({"sources"}, "sources_list", {"LANG=zh_CN.UTF-8"});
  ASSERT_EQ(p.Wait(), 0);
  const std::vector<std::string> lines = Lines(p.Out(), "\n");
  ASSERT_EQ(lines.size(), AllSources().size());
  EXPECT_EQ(lines[0],
            "soso\tsuggest\thttp://www.soso.com/include/keywords.php?k=\tcp936\tcn\t搜搜 [closed]");
  EXPECT_EQ(lines[1], "baidu-related\trelated\thttp://www.baidu.com/s?wd=\tcp936\tcn\t百度");
  EXPECT_EQ(lines[10],
            "so360-related\trelated\thttps://www.so.com/s?q=\tutf8\tcn\t360搜索（相关）");
  EXPECT_EQ(lines[24],
            "seznam\tsuggest\thttps://suggest.seznam.cz/fulltext/cs?format=json-2&phrase=\tutf8"
            "\tworld\tSeznam");
  ChildProcess bad({"harvest", "--sources", "soso,nope", "x"}, "sources_bad");
  EXPECT_EQ(bad.Wait(), 2);
  EXPECT_NE(bad.Err().find("unknown source 'nope'"), std::string::npos) << bad.Err();
  ChildProcess badHost({"harvest", "--host", "soso=ftp://x", "x"}, "sources_bad_host");
  EXPECT_EQ(badHost.Wait(), 2);
}

// Each source alone: the demo answers in its format and every phrase found is its own.
TEST_F(CliSources, EverySourceAloneHarvestsFromTheDemo) {
  for (const Source& source : AllSources()) {
    const std::string id = source.id;
    const std::string out = dir_.file(id + ".jsonl");
    ChildProcess p(
        Harvest(id, {"--max-phrases", "60", "--format", "jsonl", "--output", out, "手机"}),
        "alone_" + id);
    ASSERT_EQ(p.Wait(), 0) << id << ": " << p.Err();
    EXPECT_EQ(p.Err().find("source " + id + ": asked="), 0u) << p.Err();
    EXPECT_EQ(p.Err().find("answered=0"), std::string::npos) << p.Err();
    const std::vector<Row> rows = JsonRows(ReadFile(out));
    ASSERT_GE(rows.size(), 60u) << id;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].source, id);
      EXPECT_GE(rows[i].depth, 1);
      EXPECT_FALSE(rows[i].parent.empty());
    }
  }
}

// What source `id` names when asked about `phrase`, as the demo answers for it.
std::vector<std::string> Named(const demo::PhraseGraph& graph, const std::string& id,
                               const std::string& phrase) {
  if (FindSource(id)->kind == RequestKind::Suggest) return graph.Suggestions(phrase, Variant(id));
  return graph.HasRelatedBlock(phrase) ? graph.RelatedSearches(phrase) : std::vector<std::string>{};
}

// The run of `ids` about `seed` listed the union of what each names, each phrase once, after
// its parent and credited to a source whose answer about the parent named it (which one came
// first is a race here; HarvestRunTest checks the first-come rule exactly).
void ExpectTheUnionCredited(const std::vector<std::string>& ids, const std::string& seed,
                            const std::vector<Row>& rows) {
  const demo::PhraseGraph graph(kGraphSize);
  PhraseList expected;
  expected.Append(seed);
  for (int i = 0; i < expected.Count(); ++i)
    for (const std::string& id : ids)
      for (const std::string& s : Named(graph, id, expected.Item(i)))
        AdmitPhrase(expected, s, false, {});
  std::set<std::string> want, got;
  for (const std::string& s : expected.Items()) want.insert(LowerAsciiLetters(s));
  std::map<std::string, int> depthOf;
  for (const Row& r : rows) {
    got.insert(LowerAsciiLetters(r.phrase));
    EXPECT_TRUE(r.depth == 0 || depthOf.count(r.parent)) << r.phrase << " before " << r.parent;
    depthOf[r.phrase] = r.depth;
  }
  EXPECT_EQ(got, want);
  EXPECT_EQ(got.size(), rows.size());
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const Row& r = rows[i];
    ASSERT_NE(std::find(ids.begin(), ids.end(), r.source), ids.end()) << r.source;
    bool named = false;
    for (const std::string& s : Named(graph, r.source, r.parent))
      named = named || EqualsIgnoringAsciiCase(s, r.phrase);
    EXPECT_TRUE(named) << r.phrase << " credited to " << r.source << " from " << r.parent;
    EXPECT_EQ(r.depth, depthOf.at(r.parent) + 1);
  }
}

TEST_F(CliSources, ThreeSourcesFindTheUnionWithTheFirstSourceCredited) {
  const std::string out = dir_.file("three.jsonl");
  ChildProcess p(Harvest("baidu,google,taobao", {"--format", "jsonl", "--output", out, "音乐"}),
                 "three");
  ASSERT_EQ(p.Wait(), 0) << p.Err();
  ExpectTheUnionCredited({"baidu", "google", "taobao"}, "音乐", JsonRows(ReadFile(out)));
}

// Every source at once (the closed one too) ends on its own with one summary line each.
TEST_F(CliSources, AllTwentyFiveSourcesFindTheUnionAndEndOnTheirOwn) {
  std::vector<std::string> ids;
  std::string list;
  for (const Source& source : AllSources()) {
    ids.push_back(source.id);
    list += (list.empty() ? "" : ",") + source.id;
  }
  ASSERT_EQ(ids.size(), 25u);
  const std::string out = dir_.file("all.jsonl");
  ChildProcess p(Harvest(list, {"--format", "jsonl", "--output", out, "手机"}), "all25");
  ASSERT_EQ(p.Wait(), 0) << p.Err();
  ExpectTheUnionCredited(ids, "手机", JsonRows(ReadFile(out)));
  const std::vector<std::string> lines = Lines(p.Err(), "\n");
  ASSERT_EQ(lines.size(), 26u) << p.Err();
  for (std::size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(lines[i].rfind("source " + ids[i] + ": asked=", 0), 0u) << lines[i];
  EXPECT_NE(lines[25].find(" sources=25 "), std::string::npos) << lines[25];
  EXPECT_EQ(lines[25].find("failed:"), std::string::npos) << lines[25];
}

// With several sources every request's status text names its source, so do the pause of
// the source serve-demo blocks and the retry of the one that fails, and the totals line
// names only those two; --quiet leaves stderr to the summary lines.
TEST_F(CliSources, StatusTextsNameTheSourceAndQuietKeepsToTheSummary) {
  std::string dead;
  {
    LoopbackHttpServer closed([](const HttpRequest&) { return HttpResponse{}; });
    dead = "bing=" + closed.hostPort();
  }
  ChildProcess blocking({"serve-demo", "--port", "0", "--phrases", std::to_string(kGraphSize),
                         "--block", "google,bing", "--block-seconds", "1"},
                        "blocking_demo");
  const std::string blocked = "google=" + BaseOf(blocking);
  std::vector<std::string> args = Harvest(
      "baidu", {"--sources", "baidu,google,bing", "--host", dead, "--host", blocked, "--retries",
                "1", "--backoff-ms", "1", "--max-depth", "1", "--lang", "en", "音乐"});
  args.erase(std::find(args.begin(), args.end(), "--quiet"));
  ChildProcess loud(args, "named_statuses");
  ASSERT_EQ(loud.Wait(), 0) << loud.Err();
  std::map<std::string, int> querying;
  for (const std::string& line : Lines(loud.Err(), "\n")) {
    const std::size_t at = line.find(" querying: ");
    if (at != std::string::npos) ++querying[line.substr(0, at)];
  }
  const std::string google = FindSource("google")->Name(true),
                    bing = FindSource("bing")->Name(true);
  const std::map<std::string, int> asked = {
      {FindSource("baidu")->Name(true), 1}, {google, 2}, {bing, 2}};
  EXPECT_EQ(querying, asked) << loud.Err();
  EXPECT_NE(loud.Err().find("\n" + google + " paused for 1 s: "), std::string::npos) << loud.Err();
  EXPECT_NE(loud.Err().find("\n" + bing + " retry 1 in 1 s: "), std::string::npos) << loud.Err();
  EXPECT_NE(loud.Err().find("answered=2 failed=2 blocked=1 (failed: bing; blocked: google)\n"),
            std::string::npos)
      << loud.Err();

  args.push_back("--quiet");
  ChildProcess quiet(args, "quiet_statuses");
  ASSERT_EQ(quiet.Wait(), 0) << quiet.Err();
  const std::vector<std::string> lines = Lines(quiet.Err(), "\n");
  ASSERT_EQ(lines.size(), 4u) << quiet.Err();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[i].rfind("source ", 0), 0u) << lines[i];
  EXPECT_EQ(lines[3].rfind("summary: phrases=", 0), 0u) << lines[3];
  blocking.Signal(SIGTERM);
  blocking.Wait();
}

TEST_F(CliSources, AnEmojiSeedRoundTripsThroughTheKeywordListAndUtf8Output) {
  const std::string seeds = dir_.file("seeds.txt");
  testing::WriteText(seeds, "😀手机\n한국어 qq\n");
  const std::string list = dir_.file("list.txt");
  ChildProcess first(Harvest("soso", {"--max-phrases", "5", "--seeds", seeds, "--output", list}),
                     "emoji_first");
  ASSERT_EQ(first.Wait(), 0) << first.Err();
  const std::string bytes = ReadFile(list);
  EXPECT_EQ(bytes.rfind(Utf8ToGb18030("😀手机\r\n한국어 qq\r\n"), 0), 0u);
  EXPECT_EQ(bytes.find('?'), std::string::npos);

  ChildProcess second({"harvest", "--sources", "soso", "--host", "soso=" + base_, "--max-phrases",
                       "1", "--seeds", list, "--seeds-encoding", "cp936"},
                      "emoji_second");
  ASSERT_EQ(second.Wait(), 0) << second.Err();
  const std::vector<std::string> lines = Lines(second.Out(), "\n");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "😀手机");
  EXPECT_EQ(lines[1], "한국어 qq");
  EXPECT_NE(second.Err().find("正在查询：😀手机"), std::string::npos) << second.Err();
}

int AskedOf(const std::string& err, const std::string& id) {
  const std::string key = "source " + id + ": asked=";
  const std::size_t at = err.find(key);
  return at == std::string::npos ? -1 : std::stoi(err.substr(at + key.size()));
}

std::vector<std::string> SortedLines(const std::string& path) {
  std::vector<std::string> lines = Lines(ReadFile(path), "\n");
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A run stopped early and continued from its session file finds what one uninterrupted run
// finds, asking each phrase once across the two.
TEST_F(CliSources, AResumedSessionEqualsOneUninterruptedRun) {
  const std::string whole = dir_.file("whole.txt"), part = dir_.file("part.txt");
  const std::string session = dir_.file("run.session");
  ChildProcess full(Harvest("soso", {"--format", "utf8", "--output", whole, "手机"}), "whole");
  ASSERT_EQ(full.Wait(), 0) << full.Err();
  ChildProcess first(Harvest("soso", {"--max-phrases", "40", "--session", session, "--format",
                                      "utf8", "--output", part, "手机"}),
                     "first_half");
  ASSERT_EQ(first.Wait(), 0) << first.Err();
  ASSERT_LT(Lines(ReadFile(part), "\n").size(), SortedLines(whole).size());
  ChildProcess rest(Harvest("soso", {"--resume", session, "--format", "utf8", "--output", part}),
                    "second_half");
  ASSERT_EQ(rest.Wait(), 0) << rest.Err();
  EXPECT_EQ(SortedLines(part), SortedLines(whole));
  EXPECT_EQ(AskedOf(first.Err(), "soso") + AskedOf(rest.Err(), "soso"), AskedOf(full.Err(), "soso"))
      << first.Err() << rest.Err();

  // A damaged session is refused and left as it was.
  std::ofstream(session, std::ios::trunc) << "{not json";
  ChildProcess damaged(Harvest("soso", {"--resume", session}), "damaged");
  EXPECT_EQ(damaged.Wait(), 2);
  EXPECT_EQ(ReadFile(session), "{not json");
}

// A phrase made of the words verification pages use is an ordinary phrase: it is answered
// and the run ends on its own.
TEST_F(CliSources, APhraseOfCheckWordsIsAnsweredAndTheRunEnds) {
  const std::string host = base_.substr(7);
  ChildProcess p({"harvest", "--suggest-host", host, "--search-host", host, "--max-depth", "1",
                  "--quiet", "captcha verify antispider"},
                 "check_words");
  ASSERT_EQ(p.Wait(), 0) << p.Err();
  EXPECT_NE(p.Err().find("source soso: asked=1 answered=1 failed=0 blocked=0"), std::string::npos)
      << p.Err();
  EXPECT_NE(p.Err().find("source baidu-related: asked=1 answered=1 failed=0 blocked=0"),
            std::string::npos)
      << p.Err();
}

// The README's example of a source of one's own.
constexpr const char* kUserSource = R"({
  "id": "wikipedia",
  "name": {"zh": "维基百科", "en": "Wikipedia"},
  "group": "world",
  "kind": "suggest",
  "url": "https://en.wikipedia.org/w/api.php?action=opensearch&format=json&search={phrase}",
  "read": "$[1][*]",
  "pacing_ms": 1000
}
)";

TEST_F(CliSources, AUsersOwnSourceIsListedCheckedAndAsked) {
  std::filesystem::create_directories(dir_.path() / "longtail" / "sources.d");
  const std::string own = dir_.file("longtail/sources.d/wikipedia.json");
  testing::WriteText(own, kUserSource);
  testing::WriteText(dir_.file("longtail/sources.d/broken.json"), "{\n  \"id\": \"x\",\n}\n");
  const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + dir_.path().string(), "LANG=C"};
  ChildProcess list({"sources"}, "user_list", env);
  ASSERT_EQ(list.Wait(), 0) << list.Err();
  const std::vector<std::string> lines = Lines(list.Out(), "\n");
  ASSERT_EQ(lines.size(), AllSources().size() + 1);
  EXPECT_EQ(lines.back(),
            "wikipedia\tsuggest\thttps://en.wikipedia.org/w/"
            "api.php?action=opensearch&format=json&search=\tutf8\tworld\t维基百科");
  EXPECT_NE(list.Err().find("broken.json:3: not valid JSON"), std::string::npos) << list.Err();

  ChildProcess check({"sources", "--check", own}, "user_check", env);
  EXPECT_EQ(check.Wait(), 0);
  EXPECT_EQ(check.Out(), own + ": no mistakes (wikipedia)\n");
  ChildProcess bad({"sources", "--check", dir_.file("longtail/sources.d/broken.json")},
                   "user_check_bad", env);
  EXPECT_EQ(bad.Wait(), 1);
  EXPECT_EQ(bad.Out().rfind(dir_.file("longtail/sources.d/broken.json") + ":3: ", 0), 0u)
      << bad.Out();
  // A definition file the command line names must be right: the run does not start.
  ChildProcess refused(
      {"harvest", "--sources-file", dir_.file("longtail/sources.d/broken.json"), "x"},
      "user_refused", env);
  EXPECT_EQ(refused.Wait(), 2);
  EXPECT_NE(refused.Err().find("broken.json:3: not valid JSON"), std::string::npos)
      << refused.Err();

  LoopbackHttpServer wiki([](const HttpRequest& r) {
    HttpResponse answer;
    answer.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    answer.body = r.target.find("search=%E6%89%8B%E6%9C%BA") != std::string::npos
                      ? R"(["手机",["手机壳","手机支架"],["",""],["",""]])"
                      : R"(["x",[]])";
    return answer;
  });
  ChildProcess run({"harvest", "--sources", "wikipedia", "--host", "wikipedia=" + wiki.hostPort(),
                    "--quiet", "手机"},
                   "user_run", env);
  ASSERT_EQ(run.Wait(), 0) << run.Err();
  EXPECT_EQ(run.Out(), "手机\n手机壳\n手机支架\n");
}

}  // namespace
}  // namespace longtail
