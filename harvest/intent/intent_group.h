#pragma once
// What a searcher wants, as the groups a phrase falls in: a question, a purchase, a
// comparison, a place, or none of these ("other"). A phrase may be in several groups; its
// label keeps them in order, most specific first, in one byte, so a list can keep a label
// per phrase.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace longtail {

// The groups with word lists come first; Other holds the phrases none of them matched.
enum class IntentGroup : std::uint8_t { Question, Buying, Comparison, Local, Other };

inline constexpr std::size_t kWordGroupCount = 4;
inline constexpr std::size_t kIntentGroupCount = 5;

// The name files, options and exported columns use: "question", "buying", "comparison",
// "local", "other".
const char* IntentGroupName(IntentGroup group);
// The group's name in Chinese (UTF-8), for the window's Chinese face.
const char* IntentGroupChineseName(IntentGroup group);
// The group named `name` (English, ASCII case ignored, or Chinese), or nothing.
std::optional<IntentGroup> IntentGroupByName(std::string_view name);

// A set of groups, e.g. the ones a filter keeps.
class IntentGroups {
 public:
  constexpr IntentGroups() = default;
  constexpr explicit IntentGroups(std::uint8_t bits) : bits_(bits) {}
  static constexpr IntentGroups Of(IntentGroup group) { return IntentGroups(Bit(group)); }
  static constexpr IntentGroups All() { return IntentGroups((1u << kIntentGroupCount) - 1); }

  constexpr bool has(IntentGroup group) const { return (bits_ & Bit(group)) != 0; }
  constexpr void add(IntentGroup group) { bits_ = static_cast<std::uint8_t>(bits_ | Bit(group)); }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool intersects(IntentGroups other) const { return (bits_ & other.bits_) != 0; }
  constexpr std::uint8_t bits() const { return bits_; }
  friend constexpr bool operator==(IntentGroups, IntentGroups) = default;

 private:
  static constexpr std::uint8_t Bit(IntentGroup group) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(group));
  }
  std::uint8_t bits_ = 0;
};

// Reads a comma-separated list of group names ("question,buying"; spaces around names are
// allowed). Nothing, with `error` saying which name is unknown, for a bad list.
std::optional<IntentGroups> ParseIntentGroups(std::string_view list, std::string& error);

// The groups of one phrase, most specific first. Other stands alone: a label holds Other
// exactly when it holds none of the word groups.
class IntentLabel {
 public:
  // Other.
  constexpr IntentLabel() = default;
  // The label listing `order`: word groups, each at most once (Other and repeats are
  // ignored).
  static IntentLabel FromOrder(std::span<const IntentGroup> order);
  // The label whose code() is `code`, or nothing when no label has that code.
  static std::optional<IntentLabel> FromCode(std::uint8_t code);

  // The groups in order; {Other} when no word group matched.
  std::span<const IntentGroup> groups() const;
  // The same as a set, holding Other when no word group matched.
  IntentGroups set() const;
  bool isOther() const { return code_ == 0; }
  // Whether a filter keeping `filter` keeps this phrase.
  bool matches(IntentGroups filter) const { return set().intersects(filter); }
  // The group names in order, joined by commas: "buying,question", or "other".
  std::string names() const;

  // A number below 256 that stands for the label, for keeping it in a byte.
  constexpr std::uint8_t code() const { return code_; }
  friend constexpr bool operator==(IntentLabel, IntentLabel) = default;

 private:
  constexpr explicit IntentLabel(std::uint8_t code) : code_(code) {}
  std::uint8_t code_ = 0;
};
static_assert(sizeof(IntentLabel) == 1);

}  // namespace longtail
