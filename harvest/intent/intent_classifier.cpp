#include "harvest/intent/intent_classifier.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "harvest/intent/intent_text.h"

namespace longtail {
namespace {

constexpr std::uint32_t kEndsWord = 0x80000000u;
constexpr std::uint32_t kRowMask = ~kEndsWord;

// A found group word or except word, as a byte range of the normalized phrase. Trivial, so
// that the stack space for a phrase's hits costs nothing to set up.
struct Hit {
  std::uint32_t start, end;
  std::uint32_t characters;
  std::uint8_t groups;  // IntentGroups bits
  bool isExcept;
};

// The hits of one phrase: a few fit on the stack; a long phrase spills into the heap.
class Hits {
 public:
  void add(const Hit& hit) {
    if (count_ < inline_.size())
      inline_[count_++] = hit;
    else
      more_.push_back(hit);
  }
  template <typename Fn>
  void forEach(Fn fn) const {
    for (std::size_t i = 0; i < count_; ++i) fn(inline_[i]);
    for (const Hit& hit : more_) fn(hit);
  }

 private:
  std::array<Hit, 32> inline_;
  std::size_t count_ = 0;
  std::vector<Hit> more_;
};

bool IsLetter(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::uint32_t CharacterCount(std::string_view utf8) {
  return static_cast<std::uint32_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

IntentClassifier::IntentClassifier(const IntentWords& lists) {
  // One entry per distinct normalized text; the lists it is in are merged into it.
  std::map<std::string, Word> byText;
  auto enter = [&](const std::string& listed, IntentGroups groups, bool isExcept) {
    const bool atStart = !listed.empty() && listed[0] == '^';
    const std::string text = NormalizedIntentWord(std::string_view(listed).substr(atStart ? 1 : 0));
    if (text.empty()) return;
    Word& word = byText[text];
    auto edge = [](char c) {
      return IsLetter(c) ? Edge::Letter : IsDigit(c) ? Edge::Digit : Edge::Free;
    };
    word.first = edge(text.front());
    word.last = edge(text.back());
    word.bytes = static_cast<std::uint32_t>(text.size());
    word.characters = CharacterCount(text);
    IntentGroups& into = atStart ? word.atStart : word.anywhere;
    into = IntentGroups(into.bits() | groups.bits());
    (atStart ? word.exceptAtStart : word.exceptAnywhere) |= isExcept;
  };
  for (std::size_t g = 0; g < kWordGroupCount; ++g)
    for (const std::string& word : lists.groups[g])
      enter(word, IntentGroups::Of(static_cast<IntentGroup>(g)), false);
  for (const std::string& word : lists.except) enter(word, IntentGroups(), true);
  Build(std::vector<std::pair<std::string, Word>>(byText.begin(), byText.end()));
}

void IntentClassifier::Build(const std::vector<std::pair<std::string, Word>>& words) {
  // Bytes that occur in no word share class 0, which always leads back to the root.
  std::array<bool, 256> used{};
  for (const auto& [text, word] : words)
    for (char c : text) used[static_cast<unsigned char>(c)] = true;
  classCount_ = 1;
  for (std::size_t b = 0; b < 256; ++b)
    byteClass_[b] = used[b] ? static_cast<std::uint16_t>(classCount_++) : 0;
  const std::uint32_t classes = classCount_;

  // The trie: per state, its children by class (-1: none).
  std::vector<std::int32_t> child(classes, -1);
  wordOf_.assign(1, -1);
  for (const auto& [text, word] : words) {
    std::int32_t state = 0;
    for (char c : text) {
      const std::size_t slot = state * classes + byteClass_[static_cast<unsigned char>(c)];
      if (child[slot] < 0) {
        child[slot] = static_cast<std::int32_t>(wordOf_.size());
        wordOf_.push_back(-1);
        child.resize(child.size() + classes, -1);
      }
      state = child[slot];
    }
    wordOf_[state] = static_cast<std::int32_t>(words_.size());
    words_.push_back(word);
  }

  // Breadth first: each state's failure state (its longest proper suffix in the trie) is
  // known before its children's, so its transitions can be copied for the missing ones.
  const std::size_t states = wordOf_.size();
  std::vector<std::uint32_t> target(states * classes, 0);  // state numbers
  std::vector<std::int32_t> fail(states, 0);
  shorterEnd_.assign(states, -1);
  std::vector<std::int32_t> queue;
  queue.reserve(states);
  for (std::uint32_t c = 0; c < classes; ++c)
    if (child[c] >= 0) {
      target[c] = static_cast<std::uint32_t>(child[c]);
      queue.push_back(child[c]);
    }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::int32_t s = queue[head];
    const std::int32_t f = fail[s];
    shorterEnd_[s] = wordOf_[f] >= 0 ? f : shorterEnd_[f];
    for (std::uint32_t c = 0; c < classes; ++c) {
      const std::int32_t u = child[s * classes + c];
      if (u >= 0) {
        fail[u] = static_cast<std::int32_t>(target[f * classes + c]);
        target[s * classes + c] = static_cast<std::uint32_t>(u);
        queue.push_back(u);
      } else {
        target[s * classes + c] = target[f * classes + c];
      }
    }
  }
  next_.resize(target.size());
  for (std::size_t i = 0; i < target.size(); ++i) {
    const std::uint32_t t = target[i];
    const bool endsWord = wordOf_[t] >= 0 || shorterEnd_[t] >= 0;
    next_[i] = t * classes | (endsWord ? kEndsWord : 0);
  }
}

const IntentClassifier& IntentClassifier::BuiltIn() {
  static const IntentClassifier classifier(BuiltInIntentWords());
  return classifier;
}

// What one Classify call has found so far.
struct IntentClassifier::PhraseScan {
  const std::string& text;  // normalized
  Hits hits;
  bool anyExcept = false;
};

// Kept out of the byte loop, so that the loop keeps its few values in registers.
[[gnu::noinline]] void IntentClassifier::CollectWordsEndingAt(std::int32_t state, std::size_t end,
                                                              PhraseScan& scan) const {
  const std::string& text = scan.text;
  auto touches = [&](Edge edge, std::size_t at) {
    return edge == Edge::Letter ? IsLetter(text[at]) : edge == Edge::Digit && IsDigit(text[at]);
  };
  for (; state >= 0; state = shorterEnd_[state]) {
    if (wordOf_[state] < 0) continue;
    const Word& word = words_[wordOf_[state]];
    const std::size_t start = end - word.bytes;
    if (start > 0 && touches(word.first, start - 1)) continue;
    if (end < text.size() && touches(word.last, end)) continue;
    IntentGroups groups = word.anywhere;
    if (start == 0) groups = IntentGroups(groups.bits() | word.atStart.bits());
    const bool isExcept = word.exceptAnywhere || (start == 0 && word.exceptAtStart);
    if (groups.empty() && !isExcept) continue;
    scan.anyExcept |= isExcept;
    scan.hits.add({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end),
                   word.characters, groups.bits(), isExcept});
  }
}

IntentLabel IntentClassifier::Classify(std::string_view phrase) const {
  thread_local std::string text;
  NormalizeIntentText(phrase, text);
  PhraseScan scan{text, {}, false};
  std::uint32_t row = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint32_t step = next_[row + byteClass_[static_cast<unsigned char>(text[i])]];
    row = step & kRowMask;
    if (step & kEndsWord)
      CollectWordsEndingAt(static_cast<std::int32_t>(row / classCount_), i + 1, scan);
  }
  const Hits& hits = scan.hits;
  const bool anyExcept = scan.anyExcept;

  // Where except words were found: reach[p] is the furthest end of one starting at or
  // before p, so a hit lies inside one exactly when reach[its start] >= its end. Linear in
  // the phrase, however many hits it has.
  std::vector<std::uint32_t> reach;
  if (anyExcept) {
    reach.assign(text.size() + 1, 0);
    hits.forEach([&](const Hit& hit) {
      if (hit.isExcept) reach[hit.start] = std::max(reach[hit.start], hit.end);
    });
    for (std::size_t p = 1; p < reach.size(); ++p) reach[p] = std::max(reach[p], reach[p - 1]);
  }
  // The longest word per group, leaving out words inside an except word.
  std::array<std::uint32_t, kWordGroupCount> longest{};
  hits.forEach([&](const Hit& hit) {
    if (hit.groups == 0 || (anyExcept && reach[hit.start] >= hit.end)) return;
    for (std::size_t g = 0; g < kWordGroupCount; ++g)
      if (hit.groups >> g & 1) longest[g] = std::max(longest[g], hit.characters);
  });

  std::array<IntentGroup, kWordGroupCount> order{};
  std::size_t count = 0;
  for (std::size_t g = 0; g < kWordGroupCount; ++g)
    if (longest[g] > 0) order[count++] = static_cast<IntentGroup>(g);
  // Insertion sort: stable, and no allocation for four elements.
  for (std::size_t i = 1; i < count; ++i)
    for (std::size_t j = i; j > 0 && longest[static_cast<std::size_t>(order[j])] >
                                         longest[static_cast<std::size_t>(order[j - 1])];
         --j)
      std::swap(order[j], order[j - 1]);
  return IntentLabel::FromOrder(std::span<const IntentGroup>(order.data(), count));
}

}  // namespace longtail
