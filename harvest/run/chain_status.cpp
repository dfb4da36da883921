#include "harvest/run/chain_status.h"

namespace longtail {
namespace {

std::int64_t SecondOf(RequestRate::Clock::time_point at) {
  return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

std::size_t SlotOf(std::int64_t second) {
  return static_cast<std::size_t>(((second % 60) + 60) % 60);
}

}  // namespace

std::array<std::int64_t, 60> RequestRate::Cleared() {
  std::array<std::int64_t, 60> seconds;
  seconds.fill(kNoSecond);
  return seconds;
}

void RequestRate::Count(Clock::time_point at) {
  const std::int64_t second = SecondOf(at);
  const std::size_t slot = SlotOf(second);
  if (second_[slot] != second) {
    second_[slot] = second;
    count_[slot] = 0;
  }
  ++count_[slot];
}

int RequestRate::LastMinute(Clock::time_point now) const {
  const std::int64_t newest = SecondOf(now);
  std::uint32_t total = 0;
  for (std::size_t slot = 0; slot < second_.size(); ++slot)
    if (second_[slot] != kNoSecond && second_[slot] <= newest && second_[slot] > newest - 60)
      total += count_[slot];
  return static_cast<int>(total);
}

void RequestRate::Clear() {
  second_ = Cleared();
  count_.fill(0);
}

}  // namespace longtail
