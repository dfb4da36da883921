#pragma once
// The sources the harvest fuzz targets read with: definitions of their own (at
// example.invalid), one for each kind of reader, with block marks of every kind. Every
// answer a reader gets must end in a verdict; whatever it calls phrases must be clean.

#include <cstdlib>
#include <string_view>

#include "harvest/sources/answer_reading.h"
#include "harvest/sources/source_definition.h"

namespace longtail::fuzz {

inline const std::vector<Source>& FuzzSources() {
  static const std::vector<Source> sources = [] {
    DefinitionFile file = ReadDefinitions(R"defs([
      {"id": "json", "name": "J", "group": "world", "kind": "suggest",
       "url": "https://a.example.invalid/?q={phrase}", "read": ["$.g[*].q", "$.r[*][0]"],
       "empty_ok": ["$.g"], "blocked": {"json": {"$.action": "captcha", "$.code": -352},
       "short_page": {"max_bytes": 4096, "markers": ["checkcaptcha"]}}},
      {"id": "join", "name": "J", "group": "world", "kind": "suggest",
       "url": "https://a.example.invalid/?q={phrase}",
       "read": {"json": "$.result[*].text", "join": "$[*].text"}},
      {"id": "html", "name": "H", "group": "cn", "kind": "related",
       "url": "https://a.example.invalid/s?wd={phrase}", "encoding": "cp936",
       "read": {"xpath": ["//div[@id='rs_new']//a[@title]/@title",
         {"xpath": "//div[@id='rs_new']//comment()", "json": "$.newList[*][*].word"},
         "//div[@id='rs']//th//a",
         "//text()[normalize-space(.) = '相关搜索']/following::table[1]//a"]},
       "empty_ok": ["no-block"],
       "blocked": {"title": ["安全验证"], "element": ["//form[contains(@action, 'captcha')]"]}},
      {"id": "classic", "name": "C", "group": "cn", "kind": "suggest",
       "url": "http://a.example.invalid/k?k={phrase}", "encoding": "cp936",
       "read": "classic-suggest"},
      {"id": "baidu-sug", "name": "B", "group": "cn", "kind": "suggest",
       "url": "https://a.example.invalid/su?wd={phrase}", "encoding": "cp936",
       "read": "baidu-sug"}
    ])defs",
                                          "fuzz");
    if (!file.problems.empty()) std::abort();
    return file.sources;
  }();
  return sources;
}

// Reads `body` as source `index` under each of a few Content-Types; aborts when a phrase
// comes out unclean or a refused answer carries phrases.
inline void ReadAsSource(std::size_t index, std::string_view body) {
  static constexpr std::string_view kTypes[] = {"", "text/html; charset=gbk",
                                                "application/json; charset=utf-8",
                                                "text/javascript; charset=ISO-8859-1"};
  for (std::string_view type : kTypes) {
    const AnswerReading r = ReadAnswer(FuzzSources().at(index), body, type, "captcha");
    if (r.verdict != AnswerVerdict::Answered && !r.phrases.empty()) std::abort();
    for (const std::string& phrase : r.phrases) {
      if (phrase.empty() || phrase.front() == ' ' || phrase.back() == ' ') std::abort();
      for (char c : phrase)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
    }
  }
}

}  // namespace longtail::fuzz
