#include "harvest/sources/answer_reading.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "harvest/sources/answer_charset.h"
#include "harvest/sources/phrase_text.h"
#include "harvest/sources/script_json.h"

namespace longtail {
namespace {

bool ReadsJson(const AnswerReader& reader) {
  return reader.format == AnswerReader::Format::Json ||
         reader.format == AnswerReader::Format::BaiduSug;
}

}  // namespace

AnswerReading ReadAnswer(const Source& source, std::string_view body, std::string_view contentType,
                         std::string_view askedPhrase) {
  AnswerReading reading;
  const std::optional<std::string> text = DecodeAnswerText(body, contentType);
  if (!text) {
    reading.verdict = AnswerVerdict::Undecodable;
    return reading;
  }
  const BlockMarks& marks = source.blocked;
  std::optional<HtmlDocument> page;
  if (LooksLikeMarkup(*text)) {
    page.emplace(*text);
    if (marks.MarksPage(*page)) {
      reading.verdict = AnswerVerdict::Verification;
      return reading;
    }
  }
  std::vector<std::string> raw;
  bool shaped = false;
  if (ReadsJson(source.reader)) {
    nlohmann::json answer;
    if (ParseScriptJson(*text, answer)) {
      if (marks.MarksJson(answer)) {
        reading.verdict = AnswerVerdict::Verification;
        return reading;
      }
      shaped = source.reader.ReadJson(answer, raw);
    }
  } else {
    shaped = source.reader.Read(*text, page ? &*page : nullptr, raw);
  }
  if (!shaped) {
    reading.verdict = marks.MarksShortPage(*text, body.size(), askedPhrase)
                          ? AnswerVerdict::Verification
                          : AnswerVerdict::WrongShape;
    return reading;
  }
  const InnerSpace space =
      source.reader.format == AnswerReader::Format::Html ? InnerSpace::Collapsed : InnerSpace::Kept;
  for (const std::string& phrase : raw) {
    std::string clean = CleanPhrase(phrase, space);
    if (!clean.empty()) reading.phrases.push_back(std::move(clean));
  }
  reading.verdict = AnswerVerdict::Answered;
  return reading;
}

}  // namespace longtail
