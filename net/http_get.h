#pragma once
// HttpDownload downloads one URL at a time and reports the outcome on the GUI thread
// through a Dispatcher: the whole body (OnDoneString) or a failure (OnError). Result()
// tells what the transfer ended with: HTTP status, final address, Content-Type, redirects,
// Retry-After, a body cut short, the kind of failure and its reason.
//
// The transfers of every component run on one network thread (NetworkLoop) that drives a
// single libcurl multi handle; a finished transfer's connection stays in its pool, so a
// chain of requests to one service, or many chains to one host, reuse their connections.
//
// Every request offers gzip and deflate and the body is decoded as it arrives; the size cap
// counts decoded bytes, so a small body that inflates without end fails as too large
// holding no more than the cap.
//
// Rules the callers rely on: a body that arrived whole and is not empty is delivered
// through OnDoneString whatever the HTTP status (the caller judges the status); an empty
// body, a body cut short or over the size cap, a time-out, a cancel or a malformed
// Content-Length is a failure; an exception thrown by OnDoneString is reported through
// OnError; the component never throws to its caller and a destroyed component delivers
// nothing (its transfer is cancelled and ends on the network thread).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/cookie_jar.h"
#include "net/dispatcher.h"
#include "net/download_result.h"

namespace longtail {

class HttpDownload;
class NetworkLoop;
class Transfer;

using DoneStringHandler = std::function<void(HttpDownload* sender, const std::string& result)>;
using FailureHandler = std::function<void(HttpDownload* sender)>;

class HttpDownload {
 public:
  explicit HttpDownload(Dispatcher& dispatcher);
  virtual ~HttpDownload();
  HttpDownload(const HttpDownload&) = delete;
  HttpDownload& operator=(const HttpDownload&) = delete;

  std::string Agent = "Tarnwick HTTPGet";  // the User-Agent; empty sends none
  std::string URL;                         // http or https; without a scheme it is http
  // False asks every cache on the way to revalidate with the origin (Cache-Control and
  // Pragma: no-cache).
  bool UseCache = false;
  // Extra request header lines, "Name: value", sent besides the agent. A line names a
  // header the component sends by itself (Accept, which is */* otherwise, Cache-Control,
  // Pragma, User-Agent) to replace it. Accept-Encoding is the component's own (it must
  // decode what it offers) and a line for it is ignored; a line without a name or with a
  // line break fails the download without sending anything.
  std::vector<std::string> Headers;
  // Empty: the proxy environment variables (http_proxy, https_proxy, all_proxy, no_proxy
  // and their capitals) apply. Otherwise an http://, https://, socks5:// or socks5h:// URL
  // every request goes through. Loopback addresses never go through a proxy.
  std::string Proxy;
  // Cookies the services set are kept here and sent back by every download holding the
  // same jar; null keeps none.
  std::shared_ptr<CookieJar> Cookies;
  // The longest a single download may take, redirects included.
  std::chrono::milliseconds RequestTimeout = kDefaultRequestTimeout;
  std::size_t MaxBodyBytes = kMaxBodyBytes;
  DoneStringHandler OnDoneString;
  FailureHandler OnError;

  // Starts a download unless one is running, then lets the GUI thread's waiting events run.
  void StartDownload();
  // Asks the running download to stop at once; its completion reports OnError.
  void CancelDownload();
  bool Downloading() const { return busy_; }
  // True while OnDoneString/OnError run. Waiting events may run nested inside a handler,
  // so an owner that releases components must not release one that is delivering.
  bool Delivering() const { return delivering_ > 0; }
  // How the last delivered download ended; read it in the handlers, before starting again.
  const DownloadResult& Result() const { return *lastResult_; }

  // Delivers an outcome to the events as if a download had ended with it. Public so a
  // caller can feed the same path from elsewhere (tests, replayed answers).
  void Finish(DownloadResult result);
  // The same for a bare outcome: a success is a complete 200 answer with this body.
  void Finish(bool success, const std::string& body);

 private:
  // What the component's transfers report through, and whether they still may.
  struct Link;
  // Hands the download `serial` to the network thread, or posts why it cannot start.
  void Launch(std::uint64_t serial);
  void PostEnd(std::uint64_t serial, std::shared_ptr<DownloadResult> result);
  void DownloadFinished(std::uint64_t serial, std::shared_ptr<DownloadResult> result);
  void Deliver(const std::shared_ptr<const DownloadResult>& result);

  Dispatcher& dispatcher_;
  std::shared_ptr<Link> link_;
  std::shared_ptr<NetworkLoop> loop_;  // held from the first start on
  std::shared_ptr<Transfer> current_;  // the transfer running, if any
  std::shared_ptr<const DownloadResult> lastResult_;
  bool busy_ = false;
  std::uint64_t serial_ = 0;
  int delivering_ = 0;
};

}  // namespace longtail
