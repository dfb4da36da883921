#include "harvest/intent/intent_text.h"

#include <array>
#include <cstdint>

namespace longtail {
namespace {

enum ByteKind : std::uint8_t { Plain, Upper, Blank, MaybeWideSpace };

// Most bytes of a phrase are kept as they are: one table look-up tells the few others.
constexpr std::array<std::uint8_t, 256> kKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  for (int c = 'A'; c <= 'Z'; ++c) kinds[c] = Upper;
  for (int c = '\t'; c <= '\r'; ++c) kinds[c] = Blank;
  kinds[' '] = Blank;
  kinds[0xE3] = MaybeWideSpace;
  return kinds;
}();

}  // namespace

void NormalizeIntentText(std::string_view text, std::string& out) {
  // The result is never longer than the text: write through a pointer, then cut.
  out.resize(text.size());
  char* const begin = out.data();
  char* to = begin;
  bool blank = false;  // a blank is pending, written only before the next other character
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    switch (kKinds[static_cast<unsigned char>(c)]) {
      case Plain:
        break;
      case Upper:
        c = static_cast<char>(c + ('a' - 'A'));
        break;
      case Blank:
        blank = true;
        continue;
      case MaybeWideSpace:
        if (text.compare(i, 3, "\xE3\x80\x80") == 0) {  // U+3000 IDEOGRAPHIC SPACE
          blank = true;
          i += 2;
          continue;
        }
        break;
    }
    if (blank && to != begin) *to++ = ' ';
    blank = false;
    *to++ = c;
  }
  out.resize(static_cast<std::size_t>(to - begin));
}

}  // namespace longtail
