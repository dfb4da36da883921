#include "harvest/intent/intent_group.h"

#include <array>

#include "text/ascii_case.h"

namespace longtail {
namespace {

struct GroupNames {
  const char* english;
  const char* chinese;
};

// 疑问 names the interrogative intent without 问题's sense of "problem"; 地域 is the word
// Chinese keyword tools use for region-bound searches, and is not itself one of the
// group's words as 本地 is.
constexpr std::array<GroupNames, kIntentGroupCount> kNames = {{
    {"question", "疑问"},
    {"buying", "购买"},
    {"comparison", "对比"},
    {"local", "地域"},
    {"other", "其他"},
}};

// Every ordered choice of distinct word groups, numbered: the label codes. An order is
// keyed by its groups as base-5 digits (group + 1, first group most significant, 0 for
// "no more"), so that turning an order into its code is one table look-up.
struct OrderedGroups {
  std::uint8_t count = 0;
  std::array<IntentGroup, kWordGroupCount> order{};
  std::uint8_t bits = 0;
};

constexpr unsigned kOrderKeys = 5 * 5 * 5 * 5;
constexpr std::size_t kLabelCount = 1 + 4 + 4 * 3 + 4 * 3 * 2 + 4 * 3 * 2 * 1;
constexpr std::uint8_t kNoCode = 0xFF;

struct LabelTables {
  std::array<OrderedGroups, kLabelCount> labels{};
  std::array<std::uint8_t, kOrderKeys> codeOfKey{};
  std::size_t count = 0;
};

constexpr LabelTables BuildLabelTables() {
  LabelTables t{};
  for (std::uint8_t& code : t.codeOfKey) code = kNoCode;
  for (unsigned key = 0; key < kOrderKeys; ++key) {
    OrderedGroups g{};
    bool valid = true, ended = false;
    for (unsigned place = kOrderKeys / 5; place > 0 && valid; place /= 5) {
      const unsigned digit = key / place % 5;
      if (digit == 0) {
        ended = true;
        continue;
      }
      const auto bit = static_cast<std::uint8_t>(1u << (digit - 1));
      valid = !ended && !(g.bits & bit);
      g.bits = static_cast<std::uint8_t>(g.bits | bit);
      g.order[g.count++] = static_cast<IntentGroup>(digit - 1);
    }
    if (!valid) continue;
    t.codeOfKey[key] = static_cast<std::uint8_t>(t.count);
    t.labels[t.count++] = g;
  }
  return t;
}

constexpr LabelTables kTables = BuildLabelTables();
static_assert(kTables.count == kLabelCount && kTables.codeOfKey[0] == 0);

constexpr std::array<IntentGroup, 1> kOtherOnly = {IntentGroup::Other};

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

const char* IntentGroupName(IntentGroup group) {
  return kNames[static_cast<std::size_t>(group)].english;
}

const char* IntentGroupChineseName(IntentGroup group) {
  return kNames[static_cast<std::size_t>(group)].chinese;
}

std::optional<IntentGroup> IntentGroupByName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (EqualsIgnoringAsciiCase(name, kNames[i].english) || name == kNames[i].chinese)
      return static_cast<IntentGroup>(i);
  return std::nullopt;
}

std::optional<IntentGroups> ParseIntentGroups(std::string_view list, std::string& error) {
  IntentGroups groups;
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view name = TrimSpaces(list.substr(0, comma));
    const std::optional<IntentGroup> group = IntentGroupByName(name);
    if (!group) {
      error = name.empty() ? "an intent group name is missing in \"" + std::string(list) + "\""
                           : "unknown intent group \"" + std::string(name) + "\"";
      error += "; the groups are question, buying, comparison, local and other";
      return std::nullopt;
    }
    groups.add(*group);
    if (comma == std::string_view::npos) return groups;
    list.remove_prefix(comma + 1);
  }
}

IntentLabel IntentLabel::FromOrder(std::span<const IntentGroup> order) {
  unsigned key = 0, place = kOrderKeys / 5;
  std::uint8_t seen = 0;
  for (IntentGroup group : order) {
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(group));
    if (group == IntentGroup::Other || (seen & bit)) continue;
    seen = static_cast<std::uint8_t>(seen | bit);
    key += (static_cast<unsigned>(group) + 1) * place;
    place /= 5;
  }
  return IntentLabel(kTables.codeOfKey[key]);
}

std::optional<IntentLabel> IntentLabel::FromCode(std::uint8_t code) {
  if (code >= kLabelCount) return std::nullopt;
  return IntentLabel(code);
}

std::span<const IntentGroup> IntentLabel::groups() const {
  if (code_ == 0) return kOtherOnly;
  const OrderedGroups& g = kTables.labels[code_];
  return std::span<const IntentGroup>(g.order.data(), g.count);
}

IntentGroups IntentLabel::set() const {
  if (code_ == 0) return IntentGroups::Of(IntentGroup::Other);
  return IntentGroups(kTables.labels[code_].bits);
}

std::string IntentLabel::names() const {
  std::string out;
  for (IntentGroup group : groups()) {
    if (!out.empty()) out += ',';
    out += IntentGroupName(group);
  }
  return out;
}

}  // namespace longtail
