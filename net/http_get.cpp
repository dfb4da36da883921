#include "net/http_get.h"

#include <algorithm>
#include <mutex>

#include "net/network_loop.h"
#include "net/request_options.h"
#include "net/request_url.h"
#include "net/transfer.h"

namespace longtail {

struct HttpDownload::Link {
  explicit Link(Dispatcher& d, HttpDownload* o) : dispatcher(d), owner(o) {}
  Dispatcher& dispatcher;
  HttpDownload* owner;  // GUI thread only; cleared when the component dies
  // Once closed (by the component's destructor) nothing more is posted to the dispatcher,
  // which may then go away.
  std::mutex mutex;
  bool closed = false;
};

namespace {

// Lets waiting events run, unless they already run this many levels deep. A completion
// handler that starts the next download runs the next completion nested inside it; with
// fast answers that could nest without end and exhaust the stack.
constexpr int kMaxPendingNesting = 16;

void ProcessPendingBounded(Dispatcher& dispatcher) {
  thread_local int depth = 0;
  if (depth >= kMaxPendingNesting) return;
  ++depth;
  try {
    dispatcher.processPending();
  } catch (...) {
    --depth;
    throw;
  }
  --depth;
}

std::shared_ptr<DownloadResult> FailedResult(DownloadFailure failure, std::string reason) {
  auto r = std::make_shared<DownloadResult>();
  r->failure = failure;
  r->reason = std::move(reason);
  return r;
}

bool Names(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

HttpDownload::HttpDownload(Dispatcher& dispatcher)
    : dispatcher_(dispatcher),
      link_(std::make_shared<Link>(dispatcher, this)),
      lastResult_(std::make_shared<DownloadResult>()) {}

HttpDownload::~HttpDownload() {
  {
    std::lock_guard lock(link_->mutex);
    link_->closed = true;
  }
  link_->owner = nullptr;
  if (current_) {
    // The transfer ends on the network thread at its next turn and reports to nobody.
    current_->Cancel();
    loop_->Wake();
  }
}

void HttpDownload::StartDownload() {
  if (!busy_) {
    busy_ = true;
    Launch(++serial_);
  }
  ProcessPendingBounded(dispatcher_);
}

void HttpDownload::Launch(std::uint64_t serial) {
  current_.reset();
  TransferSettings s;
  const RequestUrl target = NormalizeRequestUrl(URL);
  if (!target.ok()) return PostEnd(serial, FailedResult(DownloadFailure::BadUrl, target.error));
  s.url = target.url;
  std::vector<std::string> named;
  for (const std::string& line : Headers) {
    named.push_back(HeaderLineName(line));
    if (named.back().empty())
      return PostEnd(serial,
                     FailedResult(DownloadFailure::Other, "not a request header line: " + line));
  }
  if (!Proxy.empty() && !IsProxyUrl(Proxy))
    return PostEnd(serial, FailedResult(DownloadFailure::BadUrl,
                                        "not an http, https, socks5 or socks5h proxy: " + Proxy));
  s.proxy = Proxy.empty() ? CapitalHttpProxy(s.url) : Proxy;
  s.noProxy = NoProxyList();
  s.agent = Agent;
  if (!Names(named, "accept")) s.headerLines.push_back("Accept: */*");
  if (!UseCache) {
    if (!Names(named, "cache-control")) s.headerLines.push_back("Cache-Control: no-cache");
    if (!Names(named, "pragma")) s.headerLines.push_back("Pragma: no-cache");
  }
  for (std::size_t i = 0; i < Headers.size(); ++i)
    if (named[i] != "accept-encoding") s.headerLines.push_back(Headers[i]);
  s.cookies = Cookies;
  s.timeout = RequestTimeout;
  s.maxBodyBytes = MaxBodyBytes;

  if (!loop_) loop_ = NetworkLoop::Shared();
  if (!loop_)
    return PostEnd(serial, FailedResult(DownloadFailure::Other, "cannot start the network thread"));
  // Runs on the network thread: the result goes to the GUI thread unless the component
  // has died meanwhile.
  auto whenDone = [link = link_, serial](Transfer& transfer) {
    auto result = std::make_shared<DownloadResult>(std::move(transfer.Result()));
    std::lock_guard lock(link->mutex);
    if (link->closed) return;
    link->dispatcher.post([link, serial, result] {
      if (HttpDownload* owner = link->owner) owner->DownloadFinished(serial, result);
    });
  };
  current_ = std::make_shared<Transfer>(std::move(s), std::move(whenDone));
  loop_->Start(current_);
}

void HttpDownload::PostEnd(std::uint64_t serial, std::shared_ptr<DownloadResult> result) {
  dispatcher_.post([link = link_, serial, result] {
    if (HttpDownload* owner = link->owner) owner->DownloadFinished(serial, result);
  });
}

void HttpDownload::CancelDownload() {
  if (busy_ && current_) {
    current_->Cancel();
    loop_->Wake();
  }
}

void HttpDownload::DownloadFinished(std::uint64_t serial, std::shared_ptr<DownloadResult> result) {
  if (serial != serial_ || !busy_) return;
  busy_ = false;
  // A cancel that came after the transfer ended, but before its delivery, still wins.
  if (current_ && current_->Cancelled() && result->completed()) {
    result->failure = DownloadFailure::Cancelled;
    result->reason = "cancelled";
  }
  current_.reset();
  Deliver(result);
}

void HttpDownload::Finish(DownloadResult result) {
  Deliver(std::make_shared<DownloadResult>(std::move(result)));
}

void HttpDownload::Finish(bool success, const std::string& body) {
  DownloadResult r;
  if (success) {
    r.status = 200;
    r.body = body;
    r.bytesReceived = static_cast<std::int64_t>(body.size());
  } else {
    r.failure = DownloadFailure::Other;
    r.reason = "no answer";
  }
  Finish(std::move(r));
}

void HttpDownload::Deliver(const std::shared_ptr<const DownloadResult>& result) {
  struct DeliveringScope {
    int& depth;
    explicit DeliveringScope(int& d) : depth(d) { ++depth; }
    ~DeliveringScope() { --depth; }
  } scope(delivering_);
  // A handler may start the next download, whose completion can be delivered nested
  // inside it; this one's result stays alive (and unchanged) until its handlers return.
  lastResult_ = result;
  const bool success = result->completed();
  try {
    if (!success) {
      if (OnError) OnError(this);
      return;
    }
    if (OnDoneString) OnDoneString(this, result->body);
  } catch (...) {
    // A failing completion handler turns the download into a failure. An error raised by
    // OnError itself goes no further: the component never throws to its caller.
    if (success && OnError) {
      try {
        OnError(this);
      } catch (...) {
      }
    }
  }
}

}  // namespace longtail
