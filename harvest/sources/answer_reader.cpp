#include "harvest/sources/answer_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

#include "harvest/sources/answer_parsing.h"
#include "harvest/sources/phrase_text.h"
#include "harvest/sources/script_json.h"

namespace longtail {
namespace {

using nlohmann::json;

// The JSON at the first "{" or "[" of `text` (a comment's "s-data:{…}").
bool JsonWithin(const std::string& text, json& value) {
  const std::size_t start = text.find_first_of("{[");
  if (start == std::string::npos) return false;
  value =
      json::parse(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), nullptr, false);
  return !value.is_discarded();
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view lowerNeedle) {
  const auto at =
      std::search(text.begin(), text.end(), lowerNeedle.begin(), lowerNeedle.end(),
                  [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
  return at == text.end() ? std::string_view::npos : static_cast<std::size_t>(at - text.begin());
}

// A page that opened <html> and never closed it was cut off on the way: its related block
// may be missing or end early, so it is no answer. (A fragment without <html> is read.)
bool CutOffPage(std::string_view text) {
  const std::size_t open = FindIgnoringCase(text, "<html");
  return open != std::string_view::npos &&
         FindIgnoringCase(text.substr(open), "</html") == std::string_view::npos;
}

}  // namespace

bool ReadOpenSearch(const json& answer, std::vector<std::string>& phrases) {
  if (!answer.is_array() || answer.size() < 2 || !answer[0].is_string() || !answer[1].is_array())
    return false;
  std::vector<std::string> found;
  for (const json& item : answer[1]) {
    if (item.is_string())
      found.push_back(item.get<std::string>());
    else if (item.is_array() && !item.empty() && item[0].is_string())
      found.push_back(item[0].get<std::string>());
    else
      return false;
  }
  phrases.insert(phrases.end(), found.begin(), found.end());
  return true;
}

const char* AnswerReader::FormatName() const {
  switch (format) {
    case Format::Json:
      return "json";
    case Format::Html:
      return "html";
    case Format::ClassicSuggest:
      return "classic-suggest";
    case Format::BaiduSug:
      return "baidu-sug";
  }
  return "";
}

bool AnswerReader::ReadPaths(const json& answer, std::vector<std::string>& phrases) const {
  bool absentAllowed = false;
  for (const JsonPath& path : paths) {
    JsonPath::Result result = join ? path.EvaluateJoined(answer, *join) : path.Evaluate(answer);
    if (result.fit == JsonPath::Fit::Found) {
      phrases = std::move(result.values);
      return true;
    }
    if (result.fit == JsonPath::Fit::Absent)
      for (const std::string& ok : absentOk) absentAllowed = absentAllowed || ok == result.absentAt;
  }
  if (openSearchFallback && ReadOpenSearch(answer, phrases)) return true;
  if (absentAllowed) {
    phrases.clear();
    return true;
  }
  return false;
}

bool AnswerReader::ReadJson(const json& answer, std::vector<std::string>& phrases) const {
  phrases.clear();
  if (format == Format::BaiduSug) {
    if (!answer.is_object() || !answer.contains("q") || !answer["q"].is_string()) return false;
    const auto list = answer.find("s");
    if (list == answer.end() || !list->is_array()) return false;
    for (const json& item : *list) {
      if (!item.is_string()) {
        phrases.clear();
        return false;
      }
      phrases.push_back(item.get<std::string>());
    }
    return true;
  }
  return ReadPaths(answer, phrases);
}

bool AnswerReader::ReadPage(const HtmlDocument& page, std::vector<std::string>& phrases) const {
  for (const HtmlRule& rule : rules) {
    const std::vector<std::string> texts = page.Texts(*rule.select);
    if (texts.empty()) continue;
    if (!rule.json) {
      // The parser decoded the page's entities; written back as the page held them, the
      // text is cleaned like every reader's phrases without being decoded twice.
      for (const std::string& text : texts) phrases.push_back(EscapeHtmlText(text));
      return true;
    }
    std::vector<std::string> found;
    for (const std::string& text : texts) {
      json value;
      if (!JsonWithin(text, value)) continue;
      JsonPath::Result result = rule.json->Evaluate(value);
      if (result.fit == JsonPath::Fit::Found)
        found.insert(found.end(), result.values.begin(), result.values.end());
    }
    if (found.empty()) continue;
    phrases = std::move(found);
    return true;
  }
  return noBlockOk;
}

bool AnswerReader::Read(const std::string& text, const HtmlDocument* page,
                        std::vector<std::string>& phrases) const {
  phrases.clear();
  switch (format) {
    case Format::Html:
      return page && page->Ok() && !CutOffPage(text) && ReadPage(*page, phrases);
    case Format::ClassicSuggest:
      return ReadSuggestionAnswer(text, [&](std::string p) { phrases.push_back(std::move(p)); });
    case Format::Json:
    case Format::BaiduSug: {
      json answer;
      if (!ParseScriptJson(text, answer)) return false;
      return ReadJson(answer, phrases);
    }
  }
  return false;
}

}  // namespace longtail
