#pragma once
// An in-memory cookie store that downloads share: what a service sets through one download
// is sent back by every download that holds the same jar, and by no other. It lives as
// long as its last holder and is never written to disk. Thread-safe.

#include <memory>

namespace longtail {

class CookieJar {
 public:
  CookieJar();
  ~CookieJar();
  CookieJar(const CookieJar&) = delete;
  CookieJar& operator=(const CookieJar&) = delete;

  // The libcurl share handle (a CURLSH*) that holds the cookies; null when the library
  // could not make one, and then downloads with this jar keep no cookies.
  void* ShareHandle() const { return share_; }

  struct Locks;  // the share's locks, opaque here

 private:
  std::unique_ptr<Locks> locks_;
  void* share_ = nullptr;
};

}  // namespace longtail
