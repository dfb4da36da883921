// Source definitions as files: the built-ins, mistakes reported by line, the registry's
// overriding by id, the groups, and the JSON path language they read answers with.

#include "harvest/sources/source_definition.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "harvest/sources/source_registry.h"
#include "support/temp_dir.h"

namespace longtail {
namespace {

using nlohmann::json;

std::vector<std::string> Ids(const std::vector<Source>& sources) {
  std::vector<std::string> ids;
  for (const Source& s : sources) ids.push_back(s.id);
  return ids;
}

std::vector<std::string> Problems(const DefinitionFile& file) {
  std::vector<std::string> texts;
  for (const DefinitionProblem& p : file.problems) texts.push_back(p.Text());
  return texts;
}

TEST(SourceDefinitions, TheBuiltInsLoadWithoutAMistake) {
  const SourceRegistry builtin = SourceRegistry::Builtin();
  EXPECT_TRUE(builtin.Problems().empty()) << builtin.Problems().front().Text();
  ASSERT_EQ(builtin.All().size(), 25u);
  EXPECT_EQ(Ids(builtin.All())[0], "soso");
  EXPECT_EQ(Ids(builtin.All())[1], "baidu-related");
  EXPECT_TRUE(builtin.Find("soso")->closed);
}

TEST(SourceDefinitions, EachMistakeIsReportedAtItsLineAndTheRestIsKept) {
  const DefinitionFile file = ReadDefinitions(R"([
  // a good one
  {"id": "good", "name": "Good", "group": "world", "kind": "suggest",
   "url": "https://good.example/s?q={phrase}", "read": "$[1][*]"},
  {"id": "bad one", "name": {"zh": "坏"}, "group": "cn", "kind": "suggest",
   "url": "ftp://bad.example/{phrase}",
   "colour": "red",
   "read": {"xpath": ["//a[", {"xpath": "//b", "json": "$.x["}]},
   "empty_ok": ["nothing"],
   "blocked": {"short_page": {"max_bytes": -1, "markers": ["x"]}, "json": {"$.a": {}}},
   "pacing_ms": 2.5},
  {"id": "noread", "name": "N", "group": "moon", "kind": "suggest",
   "url": "https://n.example/?q=x"}
])",
                                              "mine.json");
  EXPECT_EQ(Ids(file.sources), std::vector<std::string>{"good"});
  EXPECT_EQ(Problems(file),
            (std::vector<std::string>{
                "mine.json:7: unknown field \"colour\"",
                "mine.json:5: \"id\" may hold only letters, digits, '-', '_' and '.'",
                "mine.json:11: \"pacing_ms\" must be a whole number from 0 to 3600000",
                "mine.json:6: \"url\" must be an http:// or https:// address with a host",
                "mine.json:8: not a valid XPath expression: //a[",
                "mine.json:8: JSON path \"$.x[\": '[' at character 4 is not closed",
                "mine.json:9: \"empty_ok\" holds JSON paths and \"no-block\"",
                "mine.json:10: \"max_bytes\" must be a positive whole number",
                "mine.json:10: a JSON mark waits for a string, a number or true/false",
                "mine.json:12: \"group\" is \"cn\" or \"world\"",
                "mine.json:13: \"url\" must hold {phrase} once",
                "mine.json:12: \"read\" is missing",
            }));
  const std::vector<std::string> json =
      Problems(ReadDefinitions("{\n  \"id\": \"x\",\n  oops\n}", "f.json"));
  ASSERT_EQ(json.size(), 1u);
  EXPECT_EQ(json[0].rfind("f.json:3: not valid JSON: syntax error", 0), 0u) << json[0];
}

TEST(SourceRegistry, UserDefinitionsReplaceByIdInPlaceOrJoinAtTheEnd) {
  testing::TempDir dir;
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir.file(name)) << text;
  };
  write("b.json", R"({"id": "baidu", "name": "Mine", "group": "cn", "kind": "suggest",
      "url": "https://b.example/?q={phrase}", "read": "$.s[*]"})");
  write("a.json", R"([{"id": "shop", "name": "Shop", "group": "world", "kind": "suggest",
      "url": "https://shop.example/?q={phrase}", "read": "$.s[*]"}])");
  write("broken.json", "[");
  write("notes.txt", "not a definition");
  SourceRegistry registry = SourceRegistry::Builtin();
  registry.AddFolder(dir.path().string());
  ASSERT_EQ(registry.All().size(), 26u);
  EXPECT_EQ(registry.All()[2].nameZh, "Mine");  // baidu, replaced in its place
  EXPECT_EQ(registry.All().back().id, "shop");
  ASSERT_EQ(registry.Problems().size(), 1u);
  EXPECT_EQ(registry.Problems()[0].file, dir.file("broken.json"));
}

TEST(SourceRegistry, GroupsNameTheOpenSourcesOfTheirMarket) {
  const std::vector<std::string> cn = SourceIdsOf("cn");
  const std::vector<std::string> world = SourceIdsOf("world");
  const std::vector<std::string> all = SourceIdsOf("all");
  EXPECT_EQ(cn.size() + world.size(), all.size());
  EXPECT_EQ(all.size(), AllSources().size() - 1);  // soso has closed
  EXPECT_EQ(cn.front(), "baidu-related");
  EXPECT_EQ(world.front(), "google");
  EXPECT_EQ(SourceIdsOf("soso"), std::vector<std::string>{"soso"});
  EXPECT_TRUE(SourceIdsOf("nope").empty());
}

TEST(JsonPath, ParsesTheSubsetAndEvaluatesByShape) {
  std::string error;
  for (const char* bad : {"", "g", "$.", "$[", "$[x]", "$..a", "$[1]x"})
    EXPECT_FALSE(JsonPath::Parse(bad, error)) << bad;
  const JsonPath path = *JsonPath::Parse("$.r[*]['k'][-1]", error);
  EXPECT_EQ(path.Text(), "$.r[*].k[-1]");
  auto eval = [&](const char* text) { return path.Evaluate(json::parse(text)); };
  EXPECT_EQ(eval(R"({"r":[{"k":["x","a"]},{"z":1},{"k":["b"]}]})").values,
            (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(eval(R"({"r":[]})").fit, JsonPath::Fit::Found);
  const JsonPath::Result absent = eval(R"({"r":[{"z":1}]})");
  EXPECT_EQ(absent.fit, JsonPath::Fit::Absent);
  EXPECT_EQ(absent.absentAt, "$.r[*].k");
  EXPECT_EQ(eval(R"({"r":null})").fit, JsonPath::Fit::Absent);
  EXPECT_EQ(eval(R"({"r":{"k":["a"]}})").fit, JsonPath::Fit::WrongShape);
  EXPECT_EQ(eval(R"({"r":[{"k":[1]}]})").fit, JsonPath::Fit::WrongShape);
  // Shape is the inverse of Evaluate.
  for (const char* text : {"$[1][*]", "$.g[*].q", "$.items[0][*][0]", "$.a.b[*][*].c"}) {
    const JsonPath p = *JsonPath::Parse(text, error);
    const std::vector<std::string> leaves = {"x", "y"};
    EXPECT_EQ(p.Evaluate(p.Shape({"x", "y"}, "q")).values, leaves) << text;
  }
}

}  // namespace
}  // namespace longtail
