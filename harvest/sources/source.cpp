#include "harvest/sources/source.h"

#include "harvest/sources/url_encode.h"
#include "text/ascii_case.h"
#include "text/cp936.h"

namespace longtail {
namespace {

// Where the path starts in an absolute URL: after "scheme://host[:port]".
std::size_t PathStart(std::string_view url) {
  const std::size_t scheme = url.find("://");
  const std::size_t from = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t path = url.find_first_of("/?#", from);
  return path == std::string_view::npos ? url.size() : path;
}

}  // namespace

const char* KindName(RequestKind kind) {
  return kind == RequestKind::Suggest ? "suggest" : "related";
}

const char* EncodingName(TextEncoding encoding) {
  return encoding == TextEncoding::CodePage936 ? "cp936" : "utf8";
}

const char* GroupName(SourceGroup group) {
  return group == SourceGroup::China ? "cn" : "world";
}

std::string EncodeQueryValue(std::string_view phrase, TextEncoding encoding) {
  return UrlEncode(encoding == TextEncoding::CodePage936 ? Utf8ToGb18030(phrase)
                                                         : std::string(phrase));
}

std::string Source::DefaultBase() const {
  return url.substr(0, PathStart(url));
}

std::string Source::PathBeforePhrase() const {
  const std::string_view rest = std::string_view(url).substr(PathStart(url));
  return std::string(rest.substr(0, rest.find(kPhraseMark)));
}

std::string Source::RequestUrl(std::string_view base, std::string_view phrase) const {
  const std::string_view path = std::string_view(url).substr(PathStart(url));
  const std::size_t mark = path.find(kPhraseMark);
  std::string request(base);
  request += path.substr(0, mark);
  request += EncodeQueryValue(phrase, encoding);
  if (mark != std::string_view::npos) request += path.substr(mark + kPhraseMark.size());
  return request;
}

std::string Source::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (EqualsIgnoringAsciiCase(key, name)) return value;
  return {};
}

}  // namespace longtail
