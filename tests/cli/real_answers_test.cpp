// The answers the real services gave (tests/data/real-answers, see its README), each run
// through the whole program: a loopback server sends the recorded status, headers and
// body, `harvest --sources ID` asks it about the seed, and the phrases listed at depth 1
// must be the expected ones and the request counted answered (blocked for a verification
// page). `read` must find the same phrases in the saved file.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

#include "cli/child_process.h"
#include "net/loopback_http_server.h"
#include "support/temp_dir.h"
#include "text/ascii_case.h"

namespace longtail {
namespace {

using nlohmann::json;
using testing::ChildProcess;
using testing::Lines;
using testing::ReadFile;

struct Sample {
  std::string name;  // the answer's file
  json sidecar;
};

std::vector<Sample> Samples() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(LONGTAIL_TESTS_DIR) / "data" / "real-answers";
  std::vector<Sample> samples;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 5 && name.substr(name.size() - 5) == ".json" &&
        fs::exists(dir / name.substr(0, name.size() - 5)))
      samples.push_back({(dir / name.substr(0, name.size() - 5)).string(),
                         json::parse(ReadFile(entry.path().string()))});
  }
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.name < b.name; });
  return samples;
}

// The phrase asked; a sample that does not say is asked about a word none of its phrases is.
std::string Seed(const json& sidecar) {
  return sidecar.value("seed", std::string("zzqx"));
}

// The expected phrases, ASCII case folded, the seed left out.
std::set<std::string> Expected(const json& sidecar) {
  const std::string seed = LowerAsciiLetters(Seed(sidecar));
  std::set<std::string> phrases;
  for (const json& p : sidecar["expected_phrases"])
    phrases.insert(LowerAsciiLetters(p.get<std::string>()));
  phrases.erase(seed);
  return phrases;
}

TEST(RealAnswers, EverySamplePassesThroughTheWholeProgram) {
  const std::vector<Sample> samples = Samples();
  ASSERT_GE(samples.size(), 16u);
  for (const Sample& sample : samples) {
    const json& side = sample.sidecar;
    SCOPED_TRACE(sample.name);
    const std::string id = side["source"];
    const bool blocked = side.value("blocked_page", false);
    HttpResponse answer;
    answer.status = side.value("status", 200);
    for (const auto& [name, value] : side["headers"].items())
      answer.headers.emplace_back(name, value.get<std::string>());
    answer.body = ReadFile(sample.name);
    LoopbackHttpServer server([&](const HttpRequest&) { return answer; });
    ASSERT_TRUE(server.ok());
    testing::TempDir dir;
    const std::string out = dir.file("out.jsonl");
    std::vector<std::string> args = {
        "harvest",     "--sources", id,          "--host",   id + "=" + server.hostPort(),
        "--max-depth", "1",         "--retries", "0",        "--backoff-ms",
        "100",         "--format",  "jsonl",     "--output", out,
        "--quiet",     "--",        Seed(side)};
    if (blocked) args.insert(args.begin() + 1, {"--max-seconds", "2"});
    ChildProcess harvest(args, "real_" + id, {"XDG_CONFIG_HOME=" + dir.path().string()});
    const int rc = harvest.Wait();
    const std::string summary = "source " + id + ": asked=";
    ASSERT_NE(harvest.Err().find(summary), std::string::npos) << harvest.Err();
    std::set<std::string> listed;
    for (const std::string& line : Lines(ReadFile(out), "\n")) {
      const json row = json::parse(line);
      if (row["depth"] == 1) listed.insert(LowerAsciiLetters(row["phrase"].get<std::string>()));
    }
    if (blocked) {
      EXPECT_EQ(rc, 3) << harvest.Err();
      EXPECT_NE(harvest.Err().find("answered=0 failed=0 blocked="), std::string::npos)
          << harvest.Err();
      EXPECT_TRUE(listed.empty());
    } else {
      EXPECT_EQ(rc, 0) << harvest.Err();
      EXPECT_NE(harvest.Err().find(summary + "1 answered=1 failed=0 blocked=0"), std::string::npos)
          << harvest.Err();
      EXPECT_EQ(listed, Expected(side));
    }

    ChildProcess read(
        {"read", id, sample.name, "--content-type", side["headers"].value("Content-Type", "")},
        "real_read_" + id, {"XDG_CONFIG_HOME=" + dir.path().string()});
    EXPECT_EQ(read.Wait(), blocked ? 3 : 0) << read.Err();
    std::set<std::string> read_phrases;
    for (const std::string& line : Lines(read.Out(), "\n"))
      read_phrases.insert(LowerAsciiLetters(line));
    read_phrases.erase(LowerAsciiLetters(Seed(side)));
    EXPECT_EQ(read_phrases, blocked ? std::set<std::string>{} : Expected(side));
  }
}

}  // namespace
}  // namespace longtail
