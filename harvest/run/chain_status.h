#pragma once
// What a status display shows of each chain of a run (the window's run board, the tool's
// progress line): what the chain is doing now, and how many requests it started in the
// last minute. Reading it costs the same whatever the size of the list.

#include <array>
#include <chrono>
#include <cstdint>

namespace longtail {

enum class ChainActivity : std::uint8_t {
  Idle,      // no run has started it yet
  Asking,    // a request is in flight
  Waiting,   // the pacing delay before its next request
  Retrying,  // a back-off before a failed request is asked again
  Paused,    // its service blocked it: a wait before the same phrase is asked again
  Done,      // it has asked about every listed phrase (it wakes if the run lists more)
  Closed,    // it asks nothing more in this run though phrases are left: the run was
             // stopped, or it takes no part (a related source without broad relevance)
};

// Requests started, counted per second over the last minute: sixty slots, so counting and
// reading cost the same however fast a chain asks.
class RequestRate {
 public:
  using Clock = std::chrono::steady_clock;
  void Count(Clock::time_point at);
  // The requests counted in the minute up to `now`.
  int LastMinute(Clock::time_point now) const;
  void Clear();

 private:
  static constexpr std::int64_t kNoSecond = INT64_MIN;
  std::array<std::int64_t, 60> second_ = Cleared();  // the second a slot counts
  std::array<std::uint32_t, 60> count_{};
  static std::array<std::int64_t, 60> Cleared();
};

}  // namespace longtail
