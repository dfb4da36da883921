#include "app/cli/terminal_width.h"

#include <locale.h>
#include <sys/ioctl.h>
#include <wchar.h>

namespace longtail::cli {
namespace {

constexpr std::string_view kCut = "...";

// The code point starting `text` and its length in bytes; a malformed byte stands alone.
char32_t NextCharacter(std::string_view text, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length > text.size()) {
    length = 1;
    return 0xFFFD;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      length = 1;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(i) & 0x3F);
  }
  return c;
}

int CharacterWidth(char32_t c) {
  if (c < 0x80) return c >= 0x20 && c != 0x7F ? 1 : 0;
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  // Without the locale, anything past the Latin, Greek and Cyrillic letters counts two:
  // too wide is a shorter line, too narrow a wrapped one.
  if (!unicode) return c >= 0x1100 ? 2 : 1;
  const locale_t before = uselocale(unicode);
  const int width = wcwidth(static_cast<wchar_t>(c));
  uselocale(before);
  return width < 0 ? 1 : width;
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t at = 0, length; at < utf8.size(); at += length)
    width += static_cast<std::size_t>(CharacterWidth(NextCharacter(utf8.substr(at), length)));
  return width;
}

std::string FitColumns(std::string_view utf8, std::size_t columns) {
  if (DisplayWidth(utf8) <= columns) return std::string(utf8);
  if (columns <= kCut.size()) return std::string(kCut.substr(0, columns));
  std::size_t width = 0, end = 0;
  for (std::size_t length; end < utf8.size(); end += length) {
    const auto w =
        static_cast<std::size_t>(CharacterWidth(NextCharacter(utf8.substr(end), length)));
    if (width + w > columns - kCut.size()) break;
    width += w;
  }
  std::string fitted(utf8.substr(0, end));
  fitted += kCut;
  return fitted;
}

std::size_t TerminalColumns(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

}  // namespace longtail::cli
