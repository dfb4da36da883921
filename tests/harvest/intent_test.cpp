#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "harvest/intent/intent_classifier.h"
#include "harvest/intent/intent_group.h"
#include "harvest/intent/intent_words.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace longtail {
namespace {

using testing::ScopedEnv;
using testing::TempDir;
using testing::WriteText;

std::string Groups(const IntentClassifier& classifier, std::string_view phrase) {
  return classifier.Classify(phrase).names();
}

TEST(IntentClassifier, BuiltInListsLabelRealPhrases) {
  const struct {
    const char* phrase;
    const char* groups;
  } cases[] = {
      // Both languages; a phrase in several groups lists the longest word's group first.
      {"iphone多少钱", "buying,question"},
      {"iPhone 15 Pro Max PRICE", "buying"},
      {"苹果和华为哪个好", "buying,question,comparison"},
      {"北京哪里买手机", "buying,question,local"},  // 哪里 and 北京 tie: question first
      {"what's the difference between tea and coffee", "comparison,question"},
      {"coffee near  me", "local"},
      {"附近的火锅店", "local"},
      {"上海火锅", "local"},
      {"手机品牌排行榜", "buying"},
      {"普通的句子", "other"},
      {"", "other"},
      // English words are whole words: "or" is not in "order" or "doctor", "best" not in
      // "bestow"; a letter may touch a digit, a digit may not touch a digit.
      {"how to order a pizza", "question"},
      {"doctor oracle bestow", "other"},
      {"coffee or tea", "comparison"},
      {"iphone13vs14", "comparison"},
      {"top10手机", "buying"},
      {"618手机", "buying"},
      {"1618年", "other"},
      // A "^" word counts only at the start; except words hide the group words inside them.
      {"Can dogs eat grapes", "question"},
      {"tin can opener", "other"},
      {"和平精英", "other"},
      {"哪吒", "other"},
      {"ip地址查询", "other"},
      {"上海地址", "local"},
  };
  const IntentClassifier& classifier = IntentClassifier::BuiltIn();
  for (const auto& c : cases) EXPECT_EQ(Groups(classifier, c.phrase), c.groups) << c.phrase;
}

TEST(IntentClassifier, LongPhrasesKeepEveryMatchInLinearTime) {
  // Far more matches than fit on the stack, each group word inside an except word but the
  // last ones; checking every hit against every except word would take minutes.
  std::string many;
  for (int i = 0; i < 50000; ++i) many += "和平 ";
  EXPECT_EQ(Groups(IntentClassifier::BuiltIn(), many), "other");
  EXPECT_EQ(Groups(IntentClassifier::BuiltIn(), many + "和 多少钱"), "buying,question,comparison");
}

TEST(IntentLabel, EveryOrderHasItsOwnCodeAndComesBack) {
  std::vector<IntentGroup> all = {IntentGroup::Question, IntentGroup::Buying,
                                  IntentGroup::Comparison, IntentGroup::Local};
  std::set<std::uint8_t> codes;
  // Every ordered choice of distinct groups: each permutation's prefixes.
  std::sort(all.begin(), all.end());
  do {
    for (std::size_t n = 0; n <= all.size(); ++n) {
      const std::span<const IntentGroup> order(all.data(), n);
      const IntentLabel label = IntentLabel::FromOrder(order);
      codes.insert(label.code());
      ASSERT_EQ(IntentLabel::FromCode(label.code()), label);
      if (n == 0) {
        EXPECT_TRUE(label.isOther());
        EXPECT_EQ(label.set(), IntentGroups::Of(IntentGroup::Other));
        continue;
      }
      EXPECT_TRUE(
          std::equal(order.begin(), order.end(), label.groups().begin(), label.groups().end()));
      EXPECT_FALSE(label.set().has(IntentGroup::Other));
      for (IntentGroup g : order) EXPECT_TRUE(label.matches(IntentGroups::Of(g)));
    }
  } while (std::next_permutation(all.begin(), all.end()));
  EXPECT_EQ(codes.size(), 65u);
  EXPECT_FALSE(IntentLabel::FromCode(65).has_value());
  // Repeats and Other in an order are ignored.
  const IntentGroup repeated[] = {IntentGroup::Local, IntentGroup::Other, IntentGroup::Local};
  EXPECT_EQ(IntentLabel::FromOrder(repeated).names(), "local");
}

TEST(IntentGroups, FilterListsAreParsedByName) {
  std::string error;
  const auto groups = ParseIntentGroups("question, Buying,其他", error);
  ASSERT_TRUE(groups) << error;
  EXPECT_TRUE(groups->has(IntentGroup::Question) && groups->has(IntentGroup::Buying) &&
              groups->has(IntentGroup::Other));
  EXPECT_FALSE(groups->has(IntentGroup::Local));
  EXPECT_FALSE(ParseIntentGroups("question,buyng", error));
  EXPECT_NE(error.find("\"buyng\""), std::string::npos) << error;
  EXPECT_FALSE(ParseIntentGroups("question,", error));
  EXPECT_FALSE(ParseIntentGroups("", error));
}

TEST(IntentWords, UserFileReplacesAndEditsLists) {
  IntentWords words = BuiltInIntentWords();
  std::string error;
  ASSERT_TRUE(ApplyIntentFile(R"({
      // comments are allowed
      "local": ["Springfield", "^visit"],
      "buying": {"add": ["Bargain  Bin"], "remove": ["best"]},
      "except": {"add": ["springfield rifle"]}
    })",
                              "mine.json", words, error))
      << error;
  const IntentClassifier classifier(words);
  EXPECT_EQ(Groups(classifier, "springfield pizza"), "local");
  EXPECT_EQ(Groups(classifier, "springfield rifle"), "other");
  EXPECT_EQ(Groups(classifier, "Visit Paris"), "local");
  EXPECT_EQ(Groups(classifier, "附近的店"), "other");  // the local list was replaced
  EXPECT_EQ(Groups(classifier, "bargain bin deals"), "buying");
  EXPECT_EQ(Groups(classifier, "best movies"), "other");
  EXPECT_EQ(Groups(classifier, "iphone多少钱"), "buying,question");  // other lists unchanged
}

TEST(IntentWords, MalformedFilesSayWhereAndChangeNothing) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"{\n \"question\": [\"how\",\n}", "bad.json line 3: syntax error"},
      {"[\"how\"]", "bad.json line 1: the file must be a JSON object"},
      {"{\n\n \"questions\": []}", "bad.json line 3: unknown list \"questions\""},
      {"{\"other\": [\"x\"]}", "line 1: \"other\" takes no words"},
      {"{\"local\": [],\n \"local\": []}", "line 2: \"local\" is given twice"},
      {"{\"local\": [\n\"a\",\n 7]}", "line 3: a word must be a string, not a number"},
      {"{\"local\": [\"  \"]}", "line 1: a word is empty"},
      {"{\"local\": [\"^\"]}", "line 1: a word is empty"},
      {"{\"local\": \"here\"}", "line 1: \"local\" must be a list of words"},
      {"{\"local\": {\n\"append\": []}}", "line 2: unknown key \"append\" in \"local\""},
      {"{\"local\": {\"add\": \"x\"}}", "\"add\" must be a list of words"},
      {"{\"local\": [\"a\\u0001b\"]}", "holds a control character"},
      {"{\"local\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", "nest more than 32 deep"},
  };
  for (const auto& c : cases) {
    IntentWords words = BuiltInIntentWords();
    std::string error;
    EXPECT_FALSE(ApplyIntentFile(c.text, "bad.json", words, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n" << error;
    EXPECT_EQ(words.of(IntentGroup::Local), BuiltInIntentWords().of(IntentGroup::Local));
  }
  // Lists too large for the classifier's table are refused as a whole.
  IntentWords words;
  std::string error;
  EXPECT_FALSE(
      ApplyIntentFile("{\"local\": [\"" + std::string(kMaxIntentWordBytes + 1, 'a') + "\"]}",
                      "big.json", words, error));
  EXPECT_NE(error.find("big.json: the lists would hold"), std::string::npos) << error;
}

TEST(IntentWords, LoadingAppliesTheConfigFileThenTheGivenOne) {
  TempDir dir;
  const ScopedEnv config("XDG_CONFIG_HOME", dir.path().string());
  // No config file: the built-in lists.
  IntentWordsLoad load = LoadIntentWords("");
  ASSERT_EQ(load.fault, IntentFileFault::None) << load.error;
  EXPECT_EQ(UserIntentFilePath(), dir.file("longtail/intent.json"));

  std::filesystem::create_directories(dir.file("longtail"));
  WriteText(dir.file("longtail/intent.json"), R"({"local": {"add": ["springfield"]}})");
  WriteText(dir.file("extra.json"), R"({"local": {"add": ["shelbyville"]}})");
  load = LoadIntentWords(dir.file("extra.json"));
  ASSERT_EQ(load.fault, IntentFileFault::None) << load.error;
  const IntentClassifier classifier(load.words);
  EXPECT_EQ(Groups(classifier, "springfield and shelbyville"), "local");
  EXPECT_EQ(Groups(classifier, "附近"), "local");

  load = LoadIntentWords(dir.file("missing.json"));
  EXPECT_EQ(load.fault, IntentFileFault::Unreadable);
  EXPECT_NE(load.error.find("missing.json"), std::string::npos) << load.error;
  WriteText(dir.file("longtail/intent.json"), "{");
  load = LoadIntentWords("");
  EXPECT_EQ(load.fault, IntentFileFault::Malformed);
  EXPECT_NE(load.error.find(dir.file("longtail/intent.json") + " line 1"), std::string::npos)
      << load.error;
}

}  // namespace
}  // namespace longtail
