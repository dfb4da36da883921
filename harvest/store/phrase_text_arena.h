#pragma once
// The text of a list's phrases, packed end to end in large blocks: one heap allocation per
// block instead of one per phrase, and no per-phrase header. Text is only ever appended;
// a phrase is found again by the place Add() returned. Blocks are shared with snapshots,
// which read only text added before they were taken, so appending never disturbs them.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace longtail {

class PhraseTextArena {
 public:
  static constexpr unsigned kOffsetBits = 18;
  static constexpr std::size_t kBlockSize = std::size_t{1} << kOffsetBits;  // 256 KiB
  // 4 GiB of text in all: a list's records keep places in 32 bits.
  static constexpr std::size_t kMostBlocks = std::size_t{1} << (32 - kOffsetBits);

  // Where a text starts: its block and the offset in it, in 32 bits. Every text starts
  // within the first kBlockSize bytes of its block (a longer one has a block of its own).
  struct Place {
    std::uint32_t bits = 0;
    std::uint32_t block() const { return bits >> kOffsetBits; }
    std::uint32_t offset() const { return bits & ((1u << kOffsetBits) - 1); }
    friend bool operator==(Place a, Place b) { return a.bits == b.bits; }
  };

  // The blocks as they are now; kept alive by the snapshot after the arena lets go of them.
  class Snapshot {
   public:
    std::string_view View(Place place, std::uint32_t length) const {
      if (length == 0) return {};
      return {blocks_[place.block()].get() + place.offset(), length};
    }

   private:
    friend class PhraseTextArena;
    std::vector<std::shared_ptr<const char[]>> blocks_;
  };

  PhraseTextArena() = default;
  // An arena for about `expectedBytes` of text: a smaller first block when that is less
  // than a block (for keeping a few phrases).
  explicit PhraseTextArena(std::size_t expectedBytes)
      : nextCapacity_(std::max<std::size_t>(1, std::min(expectedBytes, kBlockSize))) {}

  // Throws std::length_error once the arena holds 4 GiB.
  Place Add(std::string_view text);
  std::string_view View(Place place, std::uint32_t length) const {
    if (length == 0) return {};
    return {blocks_[place.block()].get() + place.offset(), length};
  }
  // Keeps the text at `place` from being given back by TakeBackIfLast: something other
  // than its phrase refers to it.
  void Pin(Place place, std::uint32_t length);
  // Gives back the space of the text added last, when `place` is still at the arena's end,
  // not pinned, and no snapshot may still read it.
  void TakeBackIfLast(Place place, std::uint32_t length);
  void Clear();
  Snapshot Share() const;
  // Bytes held by phrases that are no longer listed (the caller tells which).
  void Forget(std::uint32_t length) { unusedBytes_ += length; }
  std::size_t UnusedBytes() const { return unusedBytes_; }
  std::size_t UsedBytes() const { return usedBytes_; }

 private:
  // Orders places and the ends of texts alike.
  static std::uint64_t Key(std::uint32_t block, std::uint64_t offset) {
    return (std::uint64_t{block} << 32) | offset;
  }

  std::vector<std::shared_ptr<char[]>> blocks_;
  std::size_t lastFill_ = 0;      // bytes used in the last block
  std::size_t lastCapacity_ = 0;  // its size (larger than kBlockSize for a huge phrase)
  std::size_t usedBytes_ = 0;
  std::size_t unusedBytes_ = 0;
  std::uint64_t pinnedEnd_ = 0;  // Key of the end of the last pinned text
  std::size_t nextCapacity_ = kBlockSize;
};

}  // namespace longtail
