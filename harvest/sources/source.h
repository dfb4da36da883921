#pragma once
// A source: one service a harvest chain asks, described by data (see source_definition.h
// for the file format). It says where to ask and how to write the phrase into the
// request, what to send beside the common identity, how to find phrases in an answer and
// how the service's verification pages look.

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harvest/sources/answer_reader.h"
#include "harvest/sources/block_marks.h"

namespace longtail {

// What a source answers: keyword suggestions, or the related searches of a results page
// (asked only with broad relevance).
enum class RequestKind { Suggest, Related };

// How the phrase is written into the request.
enum class TextEncoding { CodePage936, Utf8 };

// The market a source serves, for the groups of --sources and the window's menu.
enum class SourceGroup { China, World };

struct Source {
  std::string id;      // as --sources names it
  std::string nameZh;  // UTF-8
  std::string nameEn;
  SourceGroup group = SourceGroup::World;
  RequestKind kind = RequestKind::Suggest;
  std::string url;  // the request; "{phrase}" marks where the encoded phrase goes
  TextEncoding encoding = TextEncoding::Utf8;
  std::vector<std::pair<std::string, std::string>> headers;  // besides the common identity
  AnswerReader reader;
  BlockMarks blocked;
  // The least time between two requests to the real service, unless one is set.
  std::chrono::milliseconds pacing{1000};
  bool closed = false;    // the service no longer answers; kept for old sessions and the demo
  std::string definedAt;  // "file:line" of its definition, for messages

  // The name in the texts' language.
  const std::string& Name(bool english) const { return english ? nameEn : nameZh; }
  // "scheme://host[:port]" of the real service.
  std::string DefaultBase() const;
  // The address asking `base` ("scheme://host[:port]") about `phrase` (UTF-8).
  std::string RequestUrl(std::string_view base, std::string_view phrase) const;
  // The part of the request after the base and in front of the phrase ("/s?wd=").
  std::string PathBeforePhrase() const;
  // The value of the source's header `name` (any case); "" when it sends none.
  std::string Header(std::string_view name) const;
};

// "suggest" or "related"; "cp936" or "utf8"; "cn" or "world".
const char* KindName(RequestKind kind);
const char* EncodingName(TextEncoding encoding);
const char* GroupName(SourceGroup group);

// The phrase's bytes in `encoding`, percent-encoded for a query value.
std::string EncodeQueryValue(std::string_view phrase, TextEncoding encoding);

// The marker of the phrase's place in a request template.
inline constexpr std::string_view kPhraseMark = "{phrase}";

}  // namespace longtail
