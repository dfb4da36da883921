#include "harvest/sources/block_marks.h"

#include <nlohmann/json.hpp>

#include "text/ascii_case.h"

namespace longtail {
namespace {

// The host (lower-cased, without port or user) and the path of an absolute URL.
void SplitUrl(std::string_view url, std::string& host, std::string& path) {
  if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos)
    url.remove_prefix(scheme + 3);
  const std::size_t pathStart = url.find_first_of("/?#");
  std::string_view authority = url.substr(0, pathStart);
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  if (authority.substr(0, 1) == "[") {
    authority = authority.substr(0, authority.find(']') + 1);
  } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
    authority = authority.substr(0, colon);
  }
  host = LowerAsciiLetters(authority);
  std::string_view rest = pathStart == std::string_view::npos ? "/" : url.substr(pathStart);
  path = std::string(rest.substr(0, rest.find_first_of("?#")));
  if (path.empty()) path = std::string(1, '/');
}

bool HostMatches(std::string_view host, std::string_view wanted) {
  return host == wanted ||
         (host.size() > wanted.size() && host.substr(host.size() - wanted.size()) == wanted &&
          host[host.size() - wanted.size() - 1] == '.');
}

}  // namespace

bool BlockMarks::MarksRedirect(std::string_view url) const {
  std::string host, path;
  SplitUrl(url, host, path);
  const std::string loweredPath = LowerAsciiLetters(path);
  for (const std::string& mark : redirects) {
    const std::size_t slash = mark.find('/');
    const std::string markHost = LowerAsciiLetters(mark.substr(0, slash));
    const std::string markPath =
        slash == std::string::npos ? std::string() : LowerAsciiLetters(mark.substr(slash));
    if (!markHost.empty() && !HostMatches(host, markHost)) continue;
    if (loweredPath.find(markPath) != std::string::npos) return true;
  }
  return false;
}

bool BlockMarks::MarksPage(const HtmlDocument& page) const {
  if (!titles.empty()) {
    const std::string title = page.Title();
    for (const std::string& mark : titles)
      if (title == mark) return true;
  }
  for (const auto& element : elements)
    if (page.Selects(*element)) return true;
  return false;
}

bool BlockMarks::MarksShortPage(std::string_view text, std::size_t bytes,
                                std::string_view askedPhrase) const {
  if (bytes > shortPageBytes || shortPageMarkers.empty()) return false;
  const std::string lowered = LowerAsciiLetters(text);
  const std::string asked = LowerAsciiLetters(askedPhrase);
  for (const std::string& marker : shortPageMarkers) {
    const std::string m = LowerAsciiLetters(marker);
    if (m.empty() || asked.find(m) != std::string::npos) continue;
    if (lowered.find(m) != std::string::npos) return true;
  }
  return false;
}

bool BlockMarks::MarksJson(const nlohmann::json& answer) const {
  for (const JsonMark& mark : json) {
    const JsonPath::Result found = mark.path.EvaluateScalars(answer);
    for (const std::string& value : found.values)
      if (value == mark.value) return true;
  }
  return false;
}

}  // namespace longtail
