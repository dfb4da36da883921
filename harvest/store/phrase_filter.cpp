#include "harvest/store/phrase_filter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "harvest/store/phrase_list.h"
#include "text/ascii_case.h"

namespace longtail {

namespace {

char Folded(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool HasAsciiLetter(std::string_view s) {
  return std::any_of(s.begin(), s.end(),
                     [](char c) { return Folded(c) >= 'a' && Folded(c) <= 'z'; });
}

// One word of a search, lowered once; found byte for byte (a fast memchr-driven search)
// when it holds no ASCII letter, else compared with each candidate folded.
struct SearchWord {
  std::string folded;
  bool letters;
  bool FoundIn(std::string_view phrase) const {
    if (!letters) return phrase.find(folded) != std::string_view::npos;
    return std::search(phrase.begin(), phrase.end(), folded.begin(), folded.end(),
                       [](char a, char b) { return Folded(a) == b; }) != phrase.end();
  }
};

std::vector<std::string_view> Words(std::string_view typed) {
  static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  std::vector<std::string_view> words;
  std::size_t start = 0;
  auto cut = [&](std::size_t end) {
    if (end > start) words.push_back(typed.substr(start, end - start));
  };
  for (std::size_t i = 0; i < typed.size();) {
    if (typed[i] == ' ' || typed[i] == '\t' || typed[i] == '\r' || typed[i] == '\n') {
      cut(i);
      start = ++i;
    } else if (typed.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
      cut(i);
      start = i += kIdeographicSpace.size();
    } else {
      ++i;
    }
  }
  cut(typed.size());
  return words;
}

}  // namespace

void PhraseFilter::Set(Slot slot, Condition condition) {
  conditions_[Index(slot)] = std::move(condition);
}

bool PhraseFilter::Active() const {
  return std::any_of(conditions_.begin(), conditions_.end(),
                     [](const Condition& c) { return static_cast<bool>(c); });
}

bool PhraseFilter::Accepts(const PhraseList& list, int item) const {
  for (const Condition& condition : conditions_)
    if (condition && !condition(list, item)) return false;
  return true;
}

PhraseFilter::Condition SearchCondition(std::string_view typed) {
  std::vector<SearchWord> words;
  for (std::string_view word : Words(typed))
    words.push_back({LowerAsciiLetters(word), HasAsciiLetter(word)});
  if (words.empty()) return {};
  return [words = std::move(words)](const PhraseList& list, int item) {
    const std::string_view phrase = list.View(item);
    return std::all_of(words.begin(), words.end(),
                       [&](const SearchWord& w) { return w.FoundIn(phrase); });
  };
}

}  // namespace longtail
