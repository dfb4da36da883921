#include "harvest/store/seeds.h"

#include "harvest/store/phrase_list.h"

namespace longtail {
namespace {

// UTF-8 of the Unicode spaces and invisible marks that copying from web pages, office
// documents and input methods puts around words.
constexpr std::string_view kPastedSpaces[] = {
    "\xC2\xA0",      // no-break space
    "\xE2\x80\x80",  // en quad ... hair space: U+2000 to U+200A
    "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\x8B",  // zero-width space
    "\xE2\x80\xA8",  // line separator
    "\xE2\x80\xA9",  // paragraph separator
    "\xE2\x80\xAF",  // narrow no-break space
    "\xE2\x81\x9F",  // medium mathematical space
    "\xE3\x80\x80",  // ideographic (full-width) space
    "\xEF\xBB\xBF",  // byte-order mark, zero-width no-break space
};

// Length of the space `text` starts (or, with `atEnd`, ends) with; 0 for none.
std::size_t SpaceLength(std::string_view text, bool atEnd) {
  if (text.empty()) return 0;
  const unsigned char edge = static_cast<unsigned char>(atEnd ? text.back() : text.front());
  if (edge <= 0x20 || edge == 0x7F) return 1;
  for (std::string_view space : kPastedSpaces)
    if (atEnd ? text.ends_with(space) : text.starts_with(space)) return space.size();
  return 0;
}

}  // namespace

std::string_view TrimSeed(std::string_view line) {
  while (std::size_t n = SpaceLength(line, false)) line.remove_prefix(n);
  while (std::size_t n = SpaceLength(line, true)) line.remove_suffix(n);
  return line;
}

std::vector<std::string> CleanSeeds(const std::vector<std::string>& lines) {
  PhraseList seen;  // the list's own exact-match rule decides what repeats
  seen.SetUndoLevels(0);
  std::vector<std::string> seeds;
  for (const std::string& line : lines) {
    const std::string_view seed = TrimSeed(line);
    if (!seed.empty() && seen.AppendIfAbsent(seed)) seeds.emplace_back(seed);
  }
  return seeds;
}

}  // namespace longtail
