#pragma once
// Finds the intent groups of phrases. Every word of every list is found in one pass over
// the phrase's UTF-8 bytes (an Aho-Corasick automaton), so the cost per phrase does not
// grow with the number of words.
//
// Matching: ASCII letters ignore case and blanks count as one space (intent_text.h).
// Chinese words match anywhere, as substrings. A word that begins or ends with an ASCII
// letter matches only where no letter touches that end ("or" is not in "order"), and
// likewise a digit with digits; a letter and a digit may touch, so "iphone" and "vs" are
// found in "iphone13vs14". A group word inside a match of an "except" word does not count.
// The groups are ordered by the longest word each matched, in characters; equal lengths
// keep the order of IntentGroup.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harvest/intent/intent_group.h"
#include "harvest/intent/intent_words.h"

namespace longtail {

class IntentClassifier {
 public:
  explicit IntentClassifier(const IntentWords& words);
  // The classifier of the built-in lists, built once.
  static const IntentClassifier& BuiltIn();

  // Safe to call from several threads at once.
  IntentLabel Classify(std::string_view phrase) const;

  std::size_t StateCount() const { return wordOf_.size(); }

 private:
  enum class Edge : std::uint8_t { Free, Letter, Digit };
  struct Word {
    IntentGroups anywhere, atStart;
    bool exceptAnywhere = false, exceptAtStart = false;
    Edge first = Edge::Free, last = Edge::Free;
    std::uint32_t bytes = 0, characters = 0;
  };

  struct PhraseScan;

  void Build(const std::vector<std::pair<std::string, Word>>& words);
  void CollectWordsEndingAt(std::int32_t state, std::size_t end, PhraseScan& scan) const;

  std::array<std::uint16_t, 256> byteClass_{};
  std::uint32_t classCount_ = 1;
  // Row by row, per state and byte class, the next state's row offset; the top bit marks a
  // state at which a word ends (its own or, through its suffixes, a shorter one).
  std::vector<std::uint32_t> next_;
  std::vector<std::int32_t> wordOf_;      // per state: the word ending exactly there, or -1
  std::vector<std::int32_t> shorterEnd_;  // per state: the next suffix state where a word ends
  std::vector<Word> words_;
};

}  // namespace longtail
