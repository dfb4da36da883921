#include "net/cookie_jar.h"

#include <curl/curl.h>

#include <array>
#include <mutex>

#include "net/curl_global.h"

namespace longtail {

// One lock per kind of shared data: libcurl may hold two kinds at once.
struct CookieJar::Locks {
  std::array<std::mutex, CURL_LOCK_DATA_LAST> byData;
  std::mutex& of(curl_lock_data data) {
    return byData[static_cast<std::size_t>(data) % byData.size()];
  }
};

namespace {

void LockJar(CURL*, curl_lock_data data, curl_lock_access, void* locks) {
  static_cast<CookieJar::Locks*>(locks)->of(data).lock();
}

void UnlockJar(CURL*, curl_lock_data data, void* locks) {
  static_cast<CookieJar::Locks*>(locks)->of(data).unlock();
}

}  // namespace

CookieJar::CookieJar() : locks_(std::make_unique<Locks>()) {
  EnsureCurlInitialised();
  CURLSH* share = curl_share_init();
  if (!share) return;
  if (curl_share_setopt(share, CURLSHOPT_LOCKFUNC, &LockJar) != CURLSHE_OK ||
      curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, &UnlockJar) != CURLSHE_OK ||
      curl_share_setopt(share, CURLSHOPT_USERDATA, locks_.get()) != CURLSHE_OK ||
      curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE) != CURLSHE_OK) {
    curl_share_cleanup(share);
    return;
  }
  share_ = share;
}

CookieJar::~CookieJar() {
  // Every download detaches from the jar before it lets go of it.
  if (share_) curl_share_cleanup(static_cast<CURLSH*>(share_));
}

}  // namespace longtail
