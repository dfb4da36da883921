// longtail-cli classify, driven as a separate process.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/child_process.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "text/cp936.h"

namespace longtail {
namespace {

using testing::ChildProcess;
using testing::ScopedEnv;
using testing::TempDir;
using testing::WriteText;

// Each test gets a config folder of its own, so the user's own word lists never count.
class CliClassify : public ::testing::Test {
 protected:
  TempDir dir_;
  ScopedEnv config_{"XDG_CONFIG_HOME", dir_.file("config")};
};

TEST_F(CliClassify, LabelsAListInUtf8OrCodePage936) {
  const std::string phrases[] = {"iphone多少钱",  "how to order pizza", "",
                                 "coffee or tea", "和平精英\t攻略",     "北京哪里买手机"};
  const std::string expected =
      "iphone多少钱\tbuying,question\n"
      "how to order pizza\tquestion\n"
      "coffee or tea\tcomparison\n"
      "和平精英 攻略\tother\n"
      "北京哪里买手机\tbuying,question,local\n";
  std::string utf8 = "\xEF\xBB\xBF", cp936;
  for (const std::string& p : phrases) {
    utf8 += p + "\n";
    cp936 += Utf8ToGb18030(p) + "\r\n";
  }
  WriteText(dir_.file("utf8.txt"), utf8);
  WriteText(dir_.file("cp936.txt"), cp936);
  for (const char* file : {"utf8.txt", "cp936.txt"}) {
    ChildProcess p({"classify", dir_.file(file)}, "classify");
    ASSERT_EQ(p.Wait(), 0) << file << ": " << p.Err();
    EXPECT_EQ(p.Out(), expected) << file;
  }
  // Told the list is UTF-8, a code page 936 line is refused by number.
  ChildProcess forced({"classify", "--encoding", "utf8", dir_.file("cp936.txt")}, "classify");
  EXPECT_EQ(forced.Wait(), 2);
  EXPECT_NE(forced.Err().find("cp936.txt line 1 is not UTF-8"), std::string::npos) << forced.Err();
}

TEST_F(CliClassify, AppliesTheUsersWordListsAndNamesABadOne) {
  std::filesystem::create_directories(dir_.file("config/longtail"));
  WriteText(dir_.file("config/longtail/intent.json"), R"({"local": {"add": ["springfield"]}})");
  WriteText(dir_.file("mine.json"), R"({"buying": ["bargain"]})");
  WriteText(dir_.file("list.txt"), "springfield bargain\nbest price\n");
  ChildProcess p({"classify", dir_.file("list.txt"), "--intent-file", dir_.file("mine.json")},
                 "classify");
  ASSERT_EQ(p.Wait(), 0) << p.Err();
  EXPECT_EQ(p.Out(), "springfield bargain\tlocal,buying\nbest price\tother\n");

  WriteText(dir_.file("bad.json"), "{\n  \"buying\": [\"deal\",]\n}");
  ChildProcess bad({"classify", dir_.file("list.txt"), "--intent-file", dir_.file("bad.json")},
                   "classify");
  EXPECT_EQ(bad.Wait(), 2);
  EXPECT_NE(bad.Err().find(dir_.file("bad.json") + " line 2: "), std::string::npos) << bad.Err();
  EXPECT_EQ(bad.Out(), "");

  ChildProcess missing({"classify", dir_.file("list.txt"), "--intent-file", dir_.file("no.json")},
                       "classify");
  EXPECT_EQ(missing.Wait(), 1);
  ChildProcess noList({"classify", dir_.file("none.txt")}, "classify");
  EXPECT_EQ(noList.Wait(), 1);
  EXPECT_NE(noList.Err().find("none.txt"), std::string::npos) << noList.Err();
}

}  // namespace
}  // namespace longtail
