#include "harvest/sources/browser_identity.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "text/ascii_case.h"

namespace longtail {
namespace {

// "zh_CN.UTF-8@x" -> "zh-CN"; "" for "C", "POSIX" and anything that is no language.
std::string LanguageTag(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string tag;
  for (char c : locale) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c == '_' || c == '-')
      tag += '-';
    else if (letter)
      tag += c;
    else
      return {};
  }
  return tag;
}

const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string AcceptLanguageFor(std::string_view language, std::string_view lcAll,
                              std::string_view lang) {
  std::vector<std::string> tags;
  auto add = [&tags](const std::string& tag) {
    for (const std::string& t : tags)
      if (EqualsIgnoringAsciiCase(t, tag)) return;
    tags.push_back(tag);
  };
  auto addLocale = [&](std::string_view locale) {
    const std::string tag = LanguageTag(locale);
    if (tag.empty()) return;
    add(tag);
    add(tag.substr(0, tag.find('-')));  // the language without its region
  };
  // LANGUAGE counts only beside a locale that is not C, as gettext has it.
  const std::string_view locale = !lcAll.empty() ? lcAll : lang;
  if (!LanguageTag(locale).empty()) {
    for (std::size_t start = 0; start <= language.size();) {
      const std::size_t colon = std::min(language.find(':', start), language.size());
      addLocale(language.substr(start, colon - start));
      start = colon + 1;
    }
  }
  addLocale(locale);
  if (tags.empty()) addLocale("zh_CN");
  add("en");
  std::string header;
  int q = 10;
  for (const std::string& tag : tags) {
    if (!header.empty()) header += ',';
    header += tag;
    if (q < 10) {
      char weight[8];
      std::snprintf(weight, sizeof weight, ";q=0.%d", q);
      header += weight;
    }
    q = std::max(q - 1, 1);
  }
  return header;
}

std::string UserAcceptLanguage() {
  return AcceptLanguageFor(Env("LANGUAGE"), Env("LC_ALL"), Env("LANG"));
}

std::string AcceptFor(const Source& source) {
  const std::string own = source.Header("Accept");
  if (!own.empty()) return own;
  return std::string(source.kind == RequestKind::Related ? kPageAccept : kDataAccept);
}

std::vector<std::string> RequestHeaderLines(const Source& source, std::string_view acceptLanguage) {
  std::vector<std::string> lines;
  lines.push_back("Accept: " + AcceptFor(source));
  if (source.Header("Accept-Language").empty() && !acceptLanguage.empty())
    lines.push_back("Accept-Language: " + std::string(acceptLanguage));
  for (const auto& [name, value] : source.headers)
    if (!EqualsIgnoringAsciiCase(name, "Accept")) lines.push_back(name + ": " + value);
  return lines;
}

}  // namespace longtail
