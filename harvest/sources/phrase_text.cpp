#include "harvest/sources/phrase_text.h"

#include <libxml/HTMLparser.h>

#include <charconv>

#include "text/cp936.h"

namespace longtail {
namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool StartsTag(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return false;
  const char next = text[at + 1];
  return IsAsciiLetter(next) || next == '/' || next == '!' || next == '?';
}

std::string WithoutTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<' && StartsTag(text, i)) {
      const std::size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// The character an entity body ("amp", "#39", "#x4E2D") stands for; 0 when none.
char32_t EntityValue(std::string_view name) {
  if (name.empty()) return 0;
  if (name[0] == '#') {
    std::string_view digits = name.substr(1);
    int base = 10;
    if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
      digits.remove_prefix(1);
      base = 16;
    }
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return 0;
    // Surrogates and values past Unicode are not characters.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return value;
  }
  const std::string key(name);
  const htmlEntityDesc* entity = htmlEntityLookup(reinterpret_cast<const xmlChar*>(key.c_str()));
  return entity ? entity->value : 0;
}

}  // namespace

std::string DecodeHtmlEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  constexpr std::size_t kLongestEntity = 32;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      const std::size_t semi = text.find(';', i + 1);
      if (semi != std::string_view::npos && semi - i <= kLongestEntity) {
        if (char32_t cp = EntityValue(text.substr(i + 1, semi - i - 1))) {
          AppendUtf8(out, cp == 0xA0 ? U' ' : cp);
          i = semi + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

std::string CleanPhrase(std::string_view text, InnerSpace space) {
  std::string decoded = DecodeHtmlEntities(WithoutTags(text));
  std::string out;
  out.reserve(decoded.size());
  for (char c : decoded) {
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    const char kept = control ? ' ' : c;
    if (kept == ' ' && space == InnerSpace::Collapsed && (out.empty() || out.back() == ' '))
      continue;
    out += kept;
  }
  const std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string EscapeHtmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

}  // namespace longtail
