#pragma once
// One download as the network thread runs it: the settings the component handed over when
// it started, the libcurl options and callbacks of its easy handle, and the result it ends
// with. Everything but Cancel() and Cancelled() runs on the network thread until Done();
// the result is read on the component's thread after the delivery that Done() posts.

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/cookie_jar.h"
#include "net/download_result.h"

namespace longtail {

// Body bytes reach the transfer in pieces of at most this many bytes.
inline constexpr std::size_t kDownloadChunkSize = 16 * 1024;
// A body that arrives slower than this on average, judged once it has been arriving for the
// speed window (a third of the request deadline, 1 to 20 s), is a drip and ends as a
// time-out. The wait for the answer to begin is bounded by the deadline alone, however long
// the server thinks.
inline constexpr long kSpeedFloorBytesPerSecond = 32;

struct TransferSettings {
  std::string url;                       // normalised, http or https
  std::string agent;                     // empty: no User-Agent
  std::vector<std::string> headerLines;  // checked "Name: value" lines, sent as they are
  std::string proxy;                     // empty: libcurl reads the proxy environment variables
  std::string noProxy;                   // hosts that never go through a proxy
  std::shared_ptr<CookieJar> cookies;
  std::chrono::milliseconds timeout{0};
  std::size_t maxBodyBytes = 0;
};

class Transfer {
 public:
  // `whenDone` runs on the network thread once the transfer has ended.
  Transfer(TransferSettings settings, std::function<void(Transfer&)> whenDone);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Any thread: the transfer ends as soon as the network thread sees it, as cancelled.
  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_.load(); }

  // Sets the easy handle's options for this transfer (the handle was reset).
  void Configure(CURL* easy);
  // Records how the transfer ended; `code` is libcurl's result. Reads the handle's facts.
  void Conclude(CURL* easy, CURLcode code);
  // Ends the transfer without a handle.
  void Fail(DownloadFailure failure, std::string reason);
  // Lets go of what the handle needed while it ran, then reports the end.
  void Done();

  // After the delivery: how the transfer ended.
  DownloadResult& Result() { return result_; }

 private:
  static std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t n, void* self);
  static std::size_t OnBodyChunk(char* data, std::size_t size, std::size_t n, void* self);
  static int OnTransferInfo(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  // True once the body has arrived for the speed window at less than the speed floor.
  bool BelowSpeedFloor() const;

  const TransferSettings settings_;
  std::function<void(Transfer&)> whenDone_;
  std::atomic<bool> cancelled_{false};

  curl_slist* headers_ = nullptr;
  char error_[CURL_ERROR_SIZE] = {};
  DownloadResult result_;
  std::int64_t received_ = 0;
  bool badContentLength_ = false;
  bool tooLarge_ = false;
  bool tooSlow_ = false;
  std::optional<std::chrono::steady_clock::time_point> bodyStarted_;
  std::string retryAfter_;  // the last answer's Retry-After header value
  bool hasRetryAfter_ = false;
};

}  // namespace longtail
