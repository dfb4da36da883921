#include "net/network_loop.h"

#include <pthread.h>

#include "net/curl_global.h"

namespace longtail {
namespace {

// Connections kept open for reuse, across hosts; libcurl's default shrinks with the
// transfers running at the moment, which would close a chain's connection between requests.
constexpr long kKeptConnections = 64;
// Easy handles kept for reuse once their transfer ended.
constexpr std::size_t kIdleHandles = 32;
// The longest the loop sleeps; libcurl's own timers wake it sooner.
constexpr int kLongestWaitMs = 1000;

}  // namespace

std::shared_ptr<NetworkLoop> NetworkLoop::Shared() {
  static std::mutex mutex;
  static std::weak_ptr<NetworkLoop> shared;
  std::lock_guard lock(mutex);
  if (auto loop = shared.lock()) return loop;
  std::shared_ptr<NetworkLoop> loop(new NetworkLoop());
  if (!loop->multi_) return nullptr;
  try {
    loop->thread_ = std::thread([raw = loop.get()] { raw->Run(); });
  } catch (const std::system_error&) {
    return nullptr;
  }
  shared = loop;
  return loop;
}

NetworkLoop::NetworkLoop() {
  EnsureCurlInitialised();
  multi_ = curl_multi_init();
  if (multi_) curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kKeptConnections);
}

NetworkLoop::~NetworkLoop() {
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      shutdown_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
  }
  if (multi_) curl_multi_cleanup(multi_);
}

void NetworkLoop::Start(std::shared_ptr<Transfer> transfer) {
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(transfer));
  }
  curl_multi_wakeup(multi_);
}

void NetworkLoop::Wake() {
  curl_multi_wakeup(multi_);
}

void NetworkLoop::Run() {
  pthread_setname_np(pthread_self(), kNetworkThreadName);
  std::vector<std::shared_ptr<Transfer>> incoming;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (shutdown_) break;
      incoming.swap(incoming_);
    }
    for (auto& transfer : incoming) Begin(std::move(transfer));
    incoming.clear();
    EndCancelled();
    int active = 0;
    const CURLMcode performed = curl_multi_perform(multi_, &active);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      const CURL* easy = msg->easy_handle;
      const CURLcode code = msg->data.result;
      for (std::size_t i = 0; i < running_.size(); ++i)
        if (running_[i].easy == easy) {
          End(i, code);
          break;
        }
    }
    if (performed != CURLM_OK) {
      while (!running_.empty()) End(running_.size() - 1, CURLE_OUT_OF_MEMORY);
    }
    curl_multi_poll(multi_, nullptr, 0, kLongestWaitMs, nullptr);
  }
  // Every holder has let go: whatever still runs belongs to a released download and
  // reports to nobody; its connection closes with the handle.
  for (Running& r : running_) {
    curl_multi_remove_handle(multi_, r.easy);
    curl_easy_cleanup(r.easy);
  }
  running_.clear();
  for (CURL* easy : idle_) curl_easy_cleanup(easy);
  idle_.clear();
}

void NetworkLoop::Begin(std::shared_ptr<Transfer> transfer) {
  if (transfer->Cancelled()) {
    transfer->Fail(DownloadFailure::Cancelled, "cancelled");
    transfer->Done();
    return;
  }
  CURL* easy = TakeHandle();
  if (!easy) {
    transfer->Fail(DownloadFailure::Other, "cannot start the HTTP library");
    transfer->Done();
    return;
  }
  transfer->Configure(easy);
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    ReturnHandle(easy);
    transfer->Fail(DownloadFailure::Other, "cannot start the transfer");
    transfer->Done();
    return;
  }
  running_.push_back({std::move(transfer), easy});
}

void NetworkLoop::EndCancelled() {
  for (std::size_t i = running_.size(); i-- > 0;)
    if (running_[i].transfer->Cancelled()) End(i, CURLE_ABORTED_BY_CALLBACK);
}

void NetworkLoop::End(std::size_t index, CURLcode code) {
  Running ended = std::move(running_[index]);
  running_[index] = std::move(running_.back());
  running_.pop_back();
  ended.transfer->Conclude(ended.easy, code);
  // Removing an unfinished transfer closes its connection; a finished one stays pooled.
  curl_multi_remove_handle(multi_, ended.easy);
  ReturnHandle(ended.easy);
  ended.transfer->Done();
}

CURL* NetworkLoop::TakeHandle() {
  if (idle_.empty()) return curl_easy_init();
  CURL* easy = idle_.back();
  idle_.pop_back();
  return easy;
}

void NetworkLoop::ReturnHandle(CURL* easy) {
  // A reset would drop the list of cookie files unfreed, and it keeps the handle's cookie
  // jar: clear the one and let go of the other, so the jar may end with its holders.
  curl_easy_setopt(easy, CURLOPT_COOKIEFILE, nullptr);
  curl_easy_setopt(easy, CURLOPT_SHARE, nullptr);
  curl_easy_reset(easy);
  if (idle_.size() < kIdleHandles)
    idle_.push_back(easy);
  else
    curl_easy_cleanup(easy);
}

}  // namespace longtail
