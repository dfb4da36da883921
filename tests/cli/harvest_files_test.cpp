// longtail-cli harvest's output and session files: checked before the run, a failing
// session told at once, stdout errors told, and a session killed at any point resuming to
// what one uninterrupted run finds.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "cli/child_process.h"
#include "harvest/demo/demo_service.h"
#include "harvest/files/session_file.h"
#include "harvest/run/admission.h"
#include "support/temp_dir.h"

namespace longtail {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::Lines;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteText;

std::vector<std::string> HarvestArgs(const demo::DemoService& service,
                                     std::vector<std::string> extra) {
  std::vector<std::string> args = {
      "harvest", "--suggest-host", service.hostPort(), "--no-broad", "--quiet", "--retries", "0"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

std::vector<std::string> SortedLines(const std::string& text) {
  std::vector<std::string> lines = Lines(text, "\n");
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST(CliFiles, ProblemsWithTheFilesAreUsageErrorsBeforeTheRunStarts) {
  demo::DemoService service(demo::DemoOptions{.graphSize = 50});
  TempDir dir;
  const std::string session = dir.file("run.session"), notes = dir.file("notes.txt");
  HarvestSession resumable;
  resumable.seeds = {"qq"};
  resumable.results = {{"qq", {}}};
  std::string error;
  ASSERT_TRUE(WriteSessionFile(session, resumable, error)) << error;
  WriteText(notes, "not a session\n");
  const std::string dirPath = dir.path().string();
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"--output", dir.file("missing/out.txt"), "x"}, "No such file or directory"},
      {{"--output", dirPath, "x"}, "is a directory"},
      {{"--session", dirPath, "x"}, "--session \"" + dirPath + "\" is a directory"},
      {{"--output", notes + ".out", "--session", notes + ".out", "x"}, "name the same file"},
      {{"--resume", session, "--output", session}, "is the session being resumed"},
      {{"--session", notes, "x"}, "is not a session file; it is left as it is"},
      {{"--output", "/dev/null", "x"}, "is not a regular file"},
  };
  for (const Case& c : cases) {
    ChildProcess p(HarvestArgs(service, c.args), "files");
    EXPECT_EQ(p.Wait(), 2) << c.says;
    EXPECT_NE(p.Err().find(c.says), std::string::npos) << p.Err();
    EXPECT_EQ(p.Err().find("summary:"), std::string::npos) << "no run started";
  }
  EXPECT_EQ(ReadFile(notes), "not a session\n");
}

TEST(CliFiles, AWriteErrorOnStdoutSaysWhy) {
  demo::DemoService service(demo::DemoOptions{.graphSize = 50});
  ChildProcess p(HarvestArgs(service, {"--max-phrases", "10", "qq"}), "full", {}, "/dev/full");
  EXPECT_EQ(p.Wait(), 1);
  EXPECT_NE(p.Err().find("cannot write the list to stdout: No space left on device"),
            std::string::npos)
      << p.Err();
}

TEST(CliSession, AnUnwritableSessionIsToldAtOnceAndTheRunGoesOn) {
  demo::DemoService service(demo::DemoOptions{.graphSize = 500, .delay = 20ms});
  TempDir dir;
  std::vector<std::string> args = {"--max-seconds", "2", "--session", dir.file("run.session")};
  for (int i = 0; i < 100; ++i) args.push_back("seed " + std::to_string(i));
  // Files the child writes cannot grow past 2000 bytes, as on a full disk: the session's
  // first write, with its hundred seeds, is larger.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limited = saved;
  limited.rlim_cur = 2000;
  setrlimit(RLIMIT_FSIZE, &limited);
  ChildProcess p(HarvestArgs(service, args), "unwritable", {}, "/dev/null");
  setrlimit(RLIMIT_FSIZE, &saved);
  const auto told = [&] { return p.Err().find("File too large; the run goes on"); };
  for (int i = 0; i < 100 && told() == std::string::npos; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_NE(told(), std::string::npos) << p.Err();
  EXPECT_EQ(p.Wait(0s), -1) << "told while the run goes";
  EXPECT_EQ(p.Wait(), 1) << "the last write failed too";
  const std::string err = p.Err();
  EXPECT_EQ(err.find("File too large; the run goes on"),
            err.rfind("File too large; the run goes on"))
      << "told once, not at every keep";
  EXPECT_NE(err.find("Cannot create file"), err.rfind("Cannot create file")) << "and why it ends";
}

TEST(CliSession, KilledAtAnyPointAndResumedItFindsWhatOneRunFinds) {
  demo::DemoService service(demo::DemoOptions{.graphSize = 900, .delay = 5ms});
  PhraseList whole;
  whole.Append("qq");
  for (int i = 0; i < whole.Count(); ++i)
    for (const std::string& phrase : service.graph().Suggestions(whole.Item(i)))
      AdmitPhrase(whole, phrase, false, {"qq"});

  TempDir dir;
  const std::string session = dir.file("run.session"), out = dir.file("out.txt");
  ChildProcess first(HarvestArgs(service, {"--session", session, "qq"}), "killed", {}, "/dev/null");
  // Killed past the first keep with phrases in it (the one at the start holds the seeds).
  const auto started = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - started < 10s &&
         (!std::filesystem::exists(session) || std::filesystem::file_size(session) < 2000))
    std::this_thread::sleep_for(5ms);
  std::mt19937 random(std::random_device{}());
  std::this_thread::sleep_for(
      std::chrono::milliseconds(std::uniform_int_distribution(0, 300)(random)));
  first.Signal(SIGKILL);
  ASSERT_EQ(first.Wait(), 128 + SIGKILL);
  // And a keep torn as a kill in the middle of a write leaves it.
  std::ofstream(session, std::ios::app | std::ios::binary) << std::string("E\x30\x00\x00", 4);

  ChildProcess rest(
      HarvestArgs(service, {"--resume", session, "--format", "utf8", "--output", out}), "resumed");
  ASSERT_EQ(rest.Wait(), 0) << rest.Err();
  EXPECT_NE(rest.Err().find("cut short"), std::string::npos) << rest.Err();
  std::vector<std::string> expected = whole.Items();
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(SortedLines(ReadFile(out)), expected) << "each phrase once, none lost";
}

}  // namespace
}  // namespace longtail
