#pragma once
// The network thread: one thread driving one libcurl multi handle, on which the transfers
// of every download run side by side. Connections stay in the multi handle's pool after a
// transfer, so the next transfer to the same host (from any download) reuses one.
//
// The loop is shared: the first download to start creates it, and it ends, closing its
// connections, when the last holder lets go. Transfers are handed over from any thread;
// a cancelled transfer ends at the loop's next turn, which Wake() brings about at once.

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "net/transfer.h"

namespace longtail {

// The name the network thread carries (in /proc and debuggers).
inline constexpr const char* kNetworkThreadName = "longtail-net";

class NetworkLoop {
 public:
  // The loop of the process, started if none runs; null when no thread can be had.
  static std::shared_ptr<NetworkLoop> Shared();
  ~NetworkLoop();
  NetworkLoop(const NetworkLoop&) = delete;
  NetworkLoop& operator=(const NetworkLoop&) = delete;

  // Any thread: runs the transfer; its end is reported through its Done().
  void Start(std::shared_ptr<Transfer> transfer);
  // Any thread: makes the loop look at its transfers now (after a Cancel()).
  void Wake();

 private:
  struct Running {
    std::shared_ptr<Transfer> transfer;
    CURL* easy = nullptr;
  };

  NetworkLoop();
  void Run();
  void Begin(std::shared_ptr<Transfer> transfer);
  // Ends the running transfer at `index` with libcurl's result `code`.
  void End(std::size_t index, CURLcode code);
  void EndCancelled();
  CURL* TakeHandle();
  void ReturnHandle(CURL* easy);

  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> incoming_;  // guarded by mutex_
  bool shutdown_ = false;                            // guarded by mutex_
  // Network thread only.
  std::vector<Running> running_;
  std::vector<CURL*> idle_;  // reset and reused for the next transfer
  std::thread thread_;
};

}  // namespace longtail
