#pragma once
// How one service's verification pages look, as its definition says: where it redirects a
// client it wants to check, the titles and elements of its check pages, the markers of a
// short check page, and the members of a JSON answer that asks for a check. A mark is the
// service's own; nothing is judged by a word that may turn up in any long page, and a
// marker the asked phrase itself holds proves nothing.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "harvest/sources/html_document.h"
#include "harvest/sources/json_path.h"

namespace longtail {

struct BlockMarks {
  // "host/path" (the host or any host under it, with a path holding "/path") or "/path"
  // on any host, e.g. "wappass.baidu.com/static/captcha", "/antispider".
  std::vector<std::string> redirects;
  std::vector<std::string> titles;  // whole titles, white space collapsed
  std::vector<std::shared_ptr<const XPathQuery>> elements;
  std::size_t shortPageBytes = 0;             // a page of at most this many bytes ...
  std::vector<std::string> shortPageMarkers;  // ... holding one of these (ASCII case ignored)
  struct JsonMark {
    JsonPath path;
    std::string value;
  };
  std::vector<JsonMark> json;  // a member holding this value

  // True when `url`, where a redirect led, is one of the service's check pages.
  bool MarksRedirect(std::string_view url) const;
  // True when the page's title or one of its elements is the check page's.
  bool MarksPage(const HtmlDocument& page) const;
  // True when `text`, a body of `bytes` bytes, is a short check page. Markers that
  // `askedPhrase` holds are passed over.
  bool MarksShortPage(std::string_view text, std::size_t bytes, std::string_view askedPhrase) const;
  bool MarksJson(const nlohmann::json& answer) const;
};

}  // namespace longtail
