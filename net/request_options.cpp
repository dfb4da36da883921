#include "net/request_options.h"

#include <cstdlib>

namespace longtail {
namespace {

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

bool StartsWithLower(std::string_view text, std::string_view lowerPrefix) {
  if (text.size() < lowerPrefix.size()) return false;
  for (std::size_t i = 0; i < lowerPrefix.size(); ++i)
    if (LowerAscii(text[i]) != lowerPrefix[i]) return false;
  return true;
}

bool Set(const char* value) {
  return value && *value;
}

}  // namespace

std::string HeaderLineName(std::string_view line) {
  if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return {};
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string name;
  for (char c : line.substr(0, colon)) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return {};
    name += LowerAscii(c);
  }
  return name;
}

bool IsProxyUrl(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://", "socks5://", "socks5h://"})
    if (StartsWithLower(url, scheme) && url.size() > scheme.size()) return true;
  return false;
}

std::string CapitalHttpProxy(std::string_view url) {
  if (!StartsWithLower(url, "http://")) return {};
  const char* upper = std::getenv("HTTP_PROXY");
  if (Set(std::getenv("http_proxy")) || !Set(upper)) return {};
  return upper;
}

std::string NoProxyList() {
  const char* env = std::getenv("no_proxy");
  if (!Set(env)) env = std::getenv("NO_PROXY");
  std::string list = Set(env) ? env : "";
  if (!list.empty()) list += ",";
  return list + "localhost,127.0.0.1,::1";
}

}  // namespace longtail
