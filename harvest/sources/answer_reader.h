#pragma once
// How a source finds phrases in its answers, as its definition's "read" says: JSON paths
// (tried in order; the answer may come in a JSONP wrapper), XPath expressions over a
// results page, or one of the named readers for the formats that are not JSON. Every
// suggestion reader also takes the OpenSearch array ["query", [...], ...].

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harvest/sources/html_document.h"
#include "harvest/sources/json_path.h"

namespace longtail {

class AnswerReader {
 public:
  enum class Format {
    Json,            // `paths`, each value optionally made of the parts `join` finds
    Html,            // `rules`
    ClassicSuggest,  // the bracketed list of %u-escaped strings
    BaiduSug,        // {q:"…",p:false,s:["…"]} in a JSONP wrapper
  };
  // One way to find the related searches in a page: what `select` selects, or when `json`
  // is set, the strings it finds in the JSON that starts in each selected text (a comment
  // "s-data:{…}", say).
  struct HtmlRule {
    std::shared_ptr<const XPathQuery> select;
    std::optional<JsonPath> json;
  };

  Format format = Format::Json;
  std::vector<JsonPath> paths;
  std::optional<JsonPath> join;
  std::vector<HtmlRule> rules;
  bool openSearchFallback = false;
  // Where a missing member means "answered, nothing found" (JsonPath::Text form).
  std::vector<std::string> absentOk;
  // A page none of the rules finds anything in is answered with nothing.
  bool noBlockOk = false;

  // Reads `text` (the answer decoded to UTF-8; `page` is its parse when it is markup,
  // else null). Phrases come out as the answer holds them; the caller cleans them. False
  // when the answer does not have the shape: then `phrases` is left empty.
  bool Read(const std::string& text, const HtmlDocument* page,
            std::vector<std::string>& phrases) const;
  // The same on an answer already parsed as JSON.
  bool ReadJson(const nlohmann::json& answer, std::vector<std::string>& phrases) const;
  // "json", "html", "classic-suggest" or "baidu-sug".
  const char* FormatName() const;

 private:
  bool ReadPaths(const nlohmann::json& answer, std::vector<std::string>& phrases) const;
  bool ReadPage(const HtmlDocument& page, std::vector<std::string>& phrases) const;
};

// ["query", [item, ...], ...] where each item is a string or a list starting with one.
bool ReadOpenSearch(const nlohmann::json& answer, std::vector<std::string>& phrases);

}  // namespace longtail
