#pragma once
// A source named in 16 bits, for the origin every listed phrase keeps. Tags are handed out
// by one process-wide table of source ids, in the order ids are first asked for, and never
// change or go away: a tag names the same id for the life of the process, whatever
// definitions are loaded, reordered or dropped meanwhile. Safe on any thread.

#include <cstdint>
#include <string_view>

namespace longtail {

class SourceTag {
 public:
  // Ids the table holds at most; past that, Of() answers with no source.
  static constexpr int kCapacity = 0xFFFF;

  SourceTag() = default;  // no source: a seed, or a phrase typed, pasted or loaded
  // The tag of `id`, taken from the table or added to it. An empty id is no source.
  static SourceTag Of(std::string_view id);

  // The id this tag stands for; empty for no source. The text lives as long as the process.
  std::string_view Id() const;
  bool None() const { return value_ == 0; }
  std::uint16_t Value() const { return value_; }

  friend bool operator==(SourceTag a, SourceTag b) { return a.value_ == b.value_; }

 private:
  explicit SourceTag(std::uint16_t value) : value_(value) {}
  std::uint16_t value_ = 0;
};

}  // namespace longtail
