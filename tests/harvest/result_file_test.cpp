#include "harvest/files/result_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "file_size_limit.h"
#include "harvest/files/keyword_file.h"
#include "harvest/intent/intent_classifier.h"
#include "support/temp_dir.h"
#include "test_text.h"

namespace longtail {
namespace {

using testing::FileSizeLimit;
using testing::G;
using testing::ReadAll;
using testing::TempDir;
using testing::WriteText;

// Phrases as the lists hold them (UTF-8), with the characters that trip up each format.
const std::vector<std::string> kAwkward = {"长尾词",   "a,b",      "say \"hi\"",
                                           "=SUM(A1)", "+86 手机", "x-y"};

TEST(ResultFile, TextFormatsConvertAtTheWriterAndAnEmptyListIsEmpty) {
  const std::vector<std::string> phrases = {"长尾词", "a,b"};
  EXPECT_EQ(ResultFileBytes(ResultFormat::KeywordList, phrases), G("长尾词") + "\r\na,b\r\n");
  EXPECT_EQ(ResultFileBytes(ResultFormat::Utf8Lines, phrases), "长尾词\na,b\n");
  EXPECT_EQ(ResultFileBytes(ResultFormat::Utf8BomCrLf, phrases), "\xEF\xBB\xBF长尾词\r\na,b\r\n");

  EXPECT_EQ(ResultFileBytes(ResultFormat::KeywordList, {}), "");
  EXPECT_EQ(ResultFileBytes(ResultFormat::Utf8Lines, {}), "");
  EXPECT_EQ(ResultFileBytes(ResultFormat::Utf8BomCrLf, {}), "\xEF\xBB\xBF");
  EXPECT_EQ(ResultFileBytes(ResultFormat::JsonLines, {}), "");
  EXPECT_EQ(ResultFileBytes(ResultFormat::Csv, {}), "phrase,source,parent,depth,intent\r\n");
}

TEST(ResultFile, CsvQuotesWhatNeedsItAndDefusesFormulas) {
  std::vector<std::string> phrases = kAwkward;
  phrases.push_back("two\nlines");
  phrases.push_back("@cmd");
  phrases.push_back("-1,5");
  phrases.push_back("\tpad");
  phrases.push_back("iphone多少钱");
  const ProvenanceOf provenance = [](std::size_t index) {
    if (index == 1) return PhraseProvenance{"soso", "关键词", 2};
    if (index == 2) return PhraseProvenance{"baidu-related", "=evil", 1};
    return PhraseProvenance{};
  };
  EXPECT_EQ(ResultFileBytes(ResultFormat::Csv, phrases, provenance),
            "phrase,source,parent,depth,intent\r\n"
            "长尾词,,,0,other\r\n"
            "\"a,b\",soso,关键词,2,other\r\n"
            "\"say \"\"hi\"\"\",baidu-related,'=evil,1,other\r\n"
            "'=SUM(A1),,,0,other\r\n"
            "'+86 手机,,,0,other\r\n"
            "x-y,,,0,other\r\n"
            "\"two\nlines\",,,0,other\r\n"
            "'@cmd,,,0,other\r\n"
            "\"'-1,5\",,,0,other\r\n"
            "'\tpad,,,0,other\r\n"
            "iphone多少钱,,,0,\"buying,question\"\r\n");
}

TEST(ResultFile, JsonLinesHoldOneObjectALineWithTheSameKeys) {
  const ProvenanceOf provenance = [](std::size_t index) {
    return index == 2 ? PhraseProvenance{"soso", "长尾词", 3} : PhraseProvenance{};
  };
  std::istringstream lines(ResultFileBytes(ResultFormat::JsonLines, kAwkward, provenance));
  std::string line;
  std::size_t index = 0;
  for (; std::getline(lines, line); ++index) {
    ASSERT_LT(index, kAwkward.size());
    const nlohmann::json object = nlohmann::json::parse(line);
    EXPECT_EQ(object["phrase"], kAwkward[index]);
    EXPECT_EQ(object.size(), 5u);
    if (index == 2) {
      EXPECT_EQ(line, R"({"phrase":"say \"hi\"","source":"soso","parent":"长尾词","depth":3,)"
                      R"("intent":"other"})");
    } else {
      EXPECT_EQ(object["source"], "");
      EXPECT_EQ(object["parent"], "");
      EXPECT_EQ(object["depth"], 0);
    }
  }
  EXPECT_EQ(index, kAwkward.size());
}

TEST(ResultFile, JsonLinesEscapeControlCharactersAndMendMalformedText) {
  const std::string line =
      ResultFileBytes(ResultFormat::JsonLines, {std::string("a\x01\tb\\\xFF")});
  EXPECT_EQ(line,
            "{\"phrase\":\"a\\u0001\\tb\\\\?\",\"source\":\"\",\"parent\":\"\",\"depth\":0,"
            "\"intent\":\"other\"}\n");
  EXPECT_EQ(nlohmann::json::parse(line)["phrase"], "a\x01\tb\\?");
  // A surrogate, a sequence cut short: every byte that is not UTF-8 is mended.
  std::istringstream lines(
      ResultFileBytes(ResultFormat::JsonLines, {"\xED\xA0\x80", "中\xE4\xB8", "\xF4\x90\x80\x80"}));
  for (const char* expected : {"???", "中??", "????"}) {
    std::string next;
    ASSERT_TRUE(std::getline(lines, next));
    EXPECT_EQ(nlohmann::json::parse(next)["phrase"], expected);
  }
}

TEST(ResultFile, CsvTakesAByteOrderMarkWhenAsked) {
  ResultFileOptions bom;
  bom.byteOrderMark = true;
  EXPECT_EQ(ResultFileBytes(ResultFormat::Csv, {"长尾"}, {}, bom),
            "\xEF\xBB\xBFphrase,source,parent,depth,intent\r\n长尾,,,0,other\r\n");
}

TEST(ResultFile, IntentGroupsChooseTheRowsOfEveryFormatByTheListsInUse) {
  const std::vector<std::string> phrases = {"iphone多少钱", "how to order pizza", "order pizza",
                                            "北京附近哪里买手机", "长尾词"};
  ResultFileOptions options;
  options.keep = IntentGroups::Of(IntentGroup::Question);
  EXPECT_EQ(ResultFileBytes(ResultFormat::Utf8Lines, phrases, {}, options),
            "iphone多少钱\nhow to order pizza\n北京附近哪里买手机\n");
  options.keep = IntentGroups::Of(IntentGroup::Other);  // "or" is no word of "order"
  EXPECT_EQ(ResultFileBytes(ResultFormat::Utf8Lines, phrases, {}, options),
            "order pizza\n长尾词\n");

  // The lists given (a user's file) decide the column and the choice alike.
  IntentWords words = BuiltInIntentWords();
  std::string error;
  ASSERT_TRUE(ApplyIntentFile(R"({"buying": {"add": ["pizza"]}})", "mine.json", words, error));
  const IntentClassifier mine(words);
  options.intent = &mine;
  options.keep = IntentGroups::Of(IntentGroup::Buying);
  EXPECT_EQ(ResultFileBytes(ResultFormat::Csv, {"how to order pizza", "长尾词"}, {}, options),
            "phrase,source,parent,depth,intent\r\n"
            "how to order pizza,,,0,\"question,buying\"\r\n");

  TempDir dir;
  std::size_t written = 99;
  options.rowsWritten = &written;
  options.keep = IntentGroups::Of(IntentGroup::Local);
  ASSERT_TRUE(
      WriteResultFile(dir.file("l.xlsx"), ResultFormat::Xlsx, RowsOf(phrases), error, options))
      << error;
  EXPECT_EQ(written, 1u);
  options.keep = IntentGroups::Of(IntentGroup::Comparison);
  ASSERT_TRUE(
      WriteResultFile(dir.file("c.csv"), ResultFormat::Csv, RowsOf(phrases), error, options));
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(ReadAll(dir.file("c.csv")), "phrase,source,parent,depth,intent\r\n");
}

TEST(ResultFile, XlsxGoesOnOnMoreSheetsPastTheRowsOneSheetTakes) {
  TempDir dir;
  const std::vector<std::string> phrases = {"长尾", "=1+1", "c", "d", "e"};
  const ProvenanceOf provenance = [](std::size_t) { return PhraseProvenance{"soso", "长", 1}; };
  ResultFileOptions options;
  options.rowsPerSheet = 2;
  std::string error;
  const std::string path = dir.file("rows.xlsx");
  ASSERT_TRUE(
      WriteResultFile(path, ResultFormat::Xlsx, RowsOf(phrases, provenance), error, options))
      << error;
  // A zip whose directory names each sheet's part.
  const std::string bytes = ReadAll(path);
  EXPECT_EQ(bytes.substr(0, 2), "PK");
  EXPECT_NE(bytes.find("xl/worksheets/sheet3.xml"), std::string::npos);
  EXPECT_EQ(bytes.find("xl/worksheets/sheet4.xml"), std::string::npos);
  EXPECT_EQ(dir.entryCount(), 1) << "no temporary file is left";

  ASSERT_TRUE(WriteResultFile(path, ResultFormat::Xlsx, RowsOf({}), error)) << error;
  EXPECT_NE(ReadAll(path).find("xl/worksheets/sheet1.xml"), std::string::npos);
}

TEST(ResultFile, FailedWriteKeepsThePreviousFile) {
  // A file size limit makes the write fail part way, as a full disk would.
  TempDir dir;
  const std::string path = dir.file("list.csv");
  WriteText(path, "old\r\n");
  bool ok;
  std::string error;
  {
    FileSizeLimit limit(64);
    ok = WriteResultFile(path, ResultFormat::Csv, {std::string(1000, 'x')}, error);
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(error.rfind("Cannot create file \"" + path + "\". ", 0), 0u) << error;
  EXPECT_EQ(ReadAll(path), "old\r\n");
  EXPECT_EQ(dir.entryCount(), 1) << "the temporary file is removed";
  {
    FileSizeLimit limit(64);
    ok = WriteResultFile(dir.file("list.xlsx"), ResultFormat::Xlsx, {"x"}, error);
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(error.rfind("Cannot create file \"" + dir.file("list.xlsx") + "\". ", 0), 0u) << error;
  EXPECT_EQ(dir.entryCount(), 1) << "nothing of the workbook is left";
}

TEST(ResultFormat, ChosenByNameOrByExtension) {
  EXPECT_EQ(ResultFormatByName("csv"), ResultFormat::Csv);
  EXPECT_EQ(ResultFormatByName("utf8-bom"), ResultFormat::Utf8BomCrLf);
  EXPECT_EQ(ResultFormatByName("CSV"), std::nullopt);
  EXPECT_EQ(ResultFormatByName(""), std::nullopt);

  EXPECT_EQ(ResultFormatByExtension("/home/u/words.txt"), ResultFormat::KeywordList);
  EXPECT_EQ(ResultFormatByExtension("words.CSV"), ResultFormat::Csv);
  EXPECT_EQ(ResultFormatByExtension("a.b/words.jsonl"), ResultFormat::JsonLines);
  EXPECT_EQ(ResultFormatByExtension("a.csv/words"), std::nullopt);
  EXPECT_EQ(ResultFormatByExtension("words.XLSX"), ResultFormat::Xlsx);
  EXPECT_EQ(ResultFormatByExtension("words.xls"), std::nullopt);
}

}  // namespace
}  // namespace longtail
