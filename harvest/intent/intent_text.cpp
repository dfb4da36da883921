#include "harvest/intent/intent_text.h"

namespace longtail {

void NormalizeIntentText(std::string_view text, std::string& out) {
  out.clear();
  bool blank = false;  // a blank is pending, written only before the next other character
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
      blank = true;
      continue;
    }
    if (c == '\xE3' && text.compare(i, 3, "\xE3\x80\x80") == 0) {  // U+3000 IDEOGRAPHIC SPACE
      blank = true;
      i += 2;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
  }
}

}  // namespace longtail
