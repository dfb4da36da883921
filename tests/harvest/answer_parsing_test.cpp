#include "harvest/sources/answer_parsing.h"

#include <gtest/gtest.h>

#include "harvest/test_text.h"

namespace longtail {
namespace {

using testing::G;
using Pieces = std::vector<std::string>;

TEST(SplitAt, CutsAtEveryOccurrenceKeepingEmptyPieces) {
  EXPECT_EQ(SplitAt("a,b,,c", ","), (Pieces{"a", "b", "", "c"}));
  EXPECT_EQ(SplitAt(",a,", ","), (Pieces{"", "a", ""}));
  EXPECT_EQ(SplitAt("abc", ","), (Pieces{"abc"}));
  EXPECT_EQ(SplitAt("", ","), Pieces{});
  EXPECT_EQ(SplitAt("aaaa", "aa"), (Pieces{"", "", ""}));  // no overlaps
  EXPECT_EQ(SplitAt("x<>y<>", "<>"), (Pieces{"x", "y", ""}));
  EXPECT_EQ(SplitAt("abc", ""), (Pieces{"abc"}));
}

TEST(UnescapeScriptText, DecodesLiteralEscapesThenUnescape) {
  EXPECT_EQ(UnescapeScriptText("\"%u624B%u673A\""), "手机");
  EXPECT_EQ(UnescapeScriptText("[\"qq\""), "qq");
  EXPECT_EQ(UnescapeScriptText("\"qq\"]"), "qq");
  EXPECT_EQ(UnescapeScriptText("a\\tb\\\\c\\'d"), "a\tb\\c'd");
  EXPECT_EQ(UnescapeScriptText("\\x41\\u0042\\103\\0x"), std::string("ABC\0x", 5));
  EXPECT_EQ(UnescapeScriptText("\\101\\7\\400"), std::string("A\x07\x20") + "0");  // \40 then 0
  EXPECT_EQ(UnescapeScriptText("\\q\\8\\xZ"), "q8xZ");  // any other character stands for itself
  EXPECT_EQ(UnescapeScriptText("\\u624B%u673A"), "手机");
  EXPECT_EQ(UnescapeScriptText("%41%4a%zz%u12%"), "AJ%zz%u12%");
  EXPECT_EQ(UnescapeScriptText("\\u0025u0041"), "A");  // unescape runs after the literal
  // Brackets and quotes go wherever they are, also inside the text.
  EXPECT_EQ(UnescapeScriptText("a[b]\"c"), "abc");
  // Raw text passes through unchanged.
  EXPECT_EQ(UnescapeScriptText("\"手机 qq\""), "手机 qq");
  // Characters outside code page 936, and surrogate pairs, are kept.
  EXPECT_EQ(UnescapeScriptText("%uD55C%uD83D%uDE00!"), "한😀!");
}

TEST(UnescapeScriptText, InvalidLiteralBodiesGiveNothing) {
  EXPECT_EQ(UnescapeScriptText("\"ab\ncd\""), "");
  EXPECT_EQ(UnescapeScriptText("ab\rcd"), "");
  EXPECT_EQ(UnescapeScriptText("\"abc\\\""), "");  // ends in a lone backslash once quotes go
  EXPECT_EQ(UnescapeScriptText("\\"), "");
  EXPECT_EQ(UnescapeScriptText("\\u2028"), "\u2028");  // an escaped separator is fine
  EXPECT_EQ(UnescapeScriptText("[]"), "");
}

TEST(SuggestionPhrases, SplitsAtCommasAndSkipsEmptyPieces) {
  EXPECT_EQ(SuggestionPhrases("[\"%u624B%u673A\",\"qq\"]"), (Pieces{"手机", "qq"}));
  EXPECT_EQ(SuggestionPhrases("[]"), Pieces{});
  EXPECT_EQ(SuggestionPhrases("[\"a\",\"\",\"b\\\",\"c\"]"), (Pieces{"a", "c"}));
  // An error page is read the same way: whatever decodes passes on.
  EXPECT_EQ(SuggestionPhrases("<html>Not Found</html>"), (Pieces{"<html>Not Found</html>"}));
}

TEST(DecodeAnswerBody, KeepsUtf8AndReadsEverythingElseAsCodePage936) {
  EXPECT_EQ(DecodeAnswerBody("手机"), "手机");
  EXPECT_EQ(DecodeAnswerBody(G("手机")), "手机");
  EXPECT_EQ(DecodeAnswerBody("手😀"), "手😀");
  EXPECT_EQ(DecodeAnswerBody("plain"), "plain");
  EXPECT_EQ(DecodeAnswerBody("한국"), "한국");
}

// Random answers made of escapes and raw bytes: parsing never fails, and gives no empty
// phrase.
TEST(AnswerParsing, MalformedAnswersNeverBreakTheParsers) {
  const std::vector<std::string> tokens = {"\">",
                                           "</a>",
                                           "\\",
                                           "\\u12",
                                           "\\x4",
                                           "%u",
                                           "%uD800",
                                           "%",
                                           "\"",
                                           ",",
                                           "[",
                                           "]",
                                           "\n",
                                           "\xCA\xD6",
                                           "\xE6\x89\x8B",
                                           "\xF0\x9F\x98\x80",
                                           "\x81",
                                           "a",
                                           std::string(1, '\0')};
  std::uint64_t seed = 12345;
  auto next = [&] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::size_t>(seed >> 33);
  };
  for (int round = 0; round < 3000; ++round) {
    std::string body;
    for (std::size_t n = next() % 40; n > 0; --n) {
      if (next() % 4 == 0)
        body += static_cast<char>(next() % 256);
      else
        body += tokens[next() % tokens.size()];
    }
    std::string text = DecodeAnswerBody(body);
    for (const std::string& p : SuggestionPhrases(text)) EXPECT_FALSE(p.empty());
  }
}

TEST(AnswerReading, ShapesAreCheckedBeforeAnyPhraseIsHandedOn) {
  Pieces got;
  auto sink = [&](std::string p) { got.push_back(std::move(p)); };
  EXPECT_FALSE(ReadSuggestionAnswer("<html>a, b, c</html>", sink));
  EXPECT_FALSE(ReadSuggestionAnswer("[\"a\",\"b\"", sink));  // cut off
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(ReadSuggestionAnswer(" [\"a%09b\",\" \",\"%u0007\",\"c\"]\r\n", sink));
  EXPECT_EQ(got, (Pieces{"a b", "c"}));
}

TEST(AnswerReading, ControlCharactersBecomeSpacesAndAreTrimmed) {
  EXPECT_EQ(WithoutControlCharacters("\x1b[31mred\x7f"), "[31mred");
  EXPECT_EQ(WithoutControlCharacters(std::string("a\0b\r\nc", 6)), "a b  c");
  EXPECT_EQ(WithoutControlCharacters("\t\n"), "");
  EXPECT_EQ(WithoutControlCharacters("手机😀"), "手机😀");
}

}  // namespace
}  // namespace longtail
