#include "harvest/store/phrase_text_arena.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace longtail {

PhraseTextArena::Place PhraseTextArena::Add(std::string_view text) {
  if (text.empty()) return {};  // no bytes to find again: any place will do
  if (text.size() >= std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("PhraseTextArena: phrase too long");
  if (blocks_.empty() || lastCapacity_ - lastFill_ < text.size()) {
    if (blocks_.size() >= kMostBlocks) throw std::length_error("PhraseTextArena: text too large");
    lastCapacity_ = std::max(nextCapacity_, text.size());
    nextCapacity_ = kBlockSize;
    blocks_.push_back(std::shared_ptr<char[]>(new char[lastCapacity_]));
    lastFill_ = 0;
  }
  const Place place{static_cast<std::uint32_t>(((blocks_.size() - 1) << kOffsetBits) | lastFill_)};
  std::memcpy(blocks_.back().get() + lastFill_, text.data(), text.size());
  lastFill_ += text.size();
  usedBytes_ += text.size();
  return place;
}

void PhraseTextArena::Pin(Place place, std::uint32_t length) {
  pinnedEnd_ = std::max(pinnedEnd_, Key(place.block(), std::uint64_t{place.offset()} + length));
}

void PhraseTextArena::TakeBackIfLast(Place place, std::uint32_t length) {
  if (length == 0) return;
  if (blocks_.empty() || place.block() != blocks_.size() - 1 ||
      place.offset() + std::size_t{length} != lastFill_ ||
      pinnedEnd_ > Key(place.block(), place.offset()) || blocks_.back().use_count() > 1) {
    Forget(length);
    return;
  }
  // A snapshot that let go on another thread read these bytes before we write them again.
  std::atomic_thread_fence(std::memory_order_acquire);
  lastFill_ = place.offset();
  usedBytes_ -= length;
}

void PhraseTextArena::Clear() {
  blocks_.clear();
  lastFill_ = lastCapacity_ = usedBytes_ = unusedBytes_ = 0;
  nextCapacity_ = kBlockSize;
  pinnedEnd_ = 0;
}

PhraseTextArena::Snapshot PhraseTextArena::Share() const {
  Snapshot snapshot;
  snapshot.blocks_.assign(blocks_.begin(), blocks_.end());
  return snapshot;
}

}  // namespace longtail
