#include "net/transfer.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "net/curl_failure.h"
#include "net/retry_after.h"

namespace longtail {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// A Content-Length value is accepted only as a decimal within signed 32 bits.
bool ValidContentLength(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// The value after "name:" when the header line has that name (any case).
bool HeaderValue(std::string_view line, std::string_view lowerName, std::string_view& value) {
  if (line.size() <= lowerName.size() || line[lowerName.size()] != ':') return false;
  for (std::size_t i = 0; i < lowerName.size(); ++i) {
    char c = line[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != lowerName[i]) return false;
  }
  value = line.substr(lowerName.size() + 1);
  return true;
}

// The speed window: a third of the deadline, so a drip ends well before it, within 1..20 s.
std::chrono::seconds SpeedWindow(std::chrono::milliseconds deadline) {
  return std::chrono::seconds(std::clamp<long>(static_cast<long>(deadline.count() / 3000), 1, 20));
}

}  // namespace

Transfer::Transfer(TransferSettings settings, std::function<void(Transfer&)> whenDone)
    : settings_(std::move(settings)), whenDone_(std::move(whenDone)) {}

Transfer::~Transfer() {
  if (headers_) curl_slist_free_all(headers_);
}

void Transfer::Configure(CURL* h) {
  const TransferSettings& s = settings_;
  curl_easy_setopt(h, CURLOPT_URL, s.url.c_str());
  curl_easy_setopt(h, CURLOPT_PRIVATE, this);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  if (!s.proxy.empty()) curl_easy_setopt(h, CURLOPT_PROXY, s.proxy.c_str());
  curl_easy_setopt(h, CURLOPT_NOPROXY, s.noProxy.c_str());
  curl_easy_setopt(h, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  // Certificates are checked against the system's CA store (libcurl's default bundle).
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  const long deadlineMs = static_cast<long>(std::max<std::int64_t>(1, s.timeout.count()));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, deadlineMs);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::min(deadlineMs, 30000L));
  // The speed floor is judged here rather than by libcurl's low-speed limit, which would
  // also count the time the server thinks before it answers.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnTransferInfo);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
  curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  curl_easy_setopt(h, CURLOPT_BUFFERSIZE, static_cast<long>(kDownloadChunkSize));
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBodyChunk);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
  if (s.cookies && s.cookies->ShareHandle()) {
    curl_easy_setopt(h, CURLOPT_SHARE, s.cookies->ShareHandle());
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");  // turns the cookie engine on
  }
  if (!s.agent.empty()) curl_easy_setopt(h, CURLOPT_USERAGENT, s.agent.c_str());
  for (const std::string& line : s.headerLines)
    headers_ = curl_slist_append(headers_, line.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers_);
}

void Transfer::Conclude(CURL* h, CURLcode code) {
  DownloadResult& r = result_;
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  char* effective = nullptr;
  if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
    r.finalUrl = effective;
  long redirects = 0;
  curl_easy_getinfo(h, CURLINFO_REDIRECT_COUNT, &redirects);
  r.redirects = static_cast<int>(redirects);
  char* contentType = nullptr;
  if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
    r.contentType = contentType;
  if (hasRetryAfter_) r.retryAfterSeconds = ParseRetryAfter(retryAfter_, std::time(nullptr));
  r.bytesReceived = received_;

  if (Cancelled()) {
    r.failure = DownloadFailure::Cancelled;
    r.reason = "cancelled";
  } else if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    r.failure = DownloadFailure::TooLarge;
    r.reason = "body larger than " + std::to_string(settings_.maxBodyBytes) + " bytes";
  } else if (tooSlow_) {
    r.failure = DownloadFailure::Timeout;
    r.reason = "body slower than " + std::to_string(kSpeedFloorBytesPerSecond) + " bytes/s";
  } else if (badContentLength_) {
    r.failure = DownloadFailure::BadAnswer;
    r.reason = "malformed Content-Length";
  } else if (code != CURLE_OK) {
    const bool redirected = redirects > 0 || (status >= 300 && status < 400);
    r.failure = FailureFromCurlCode(code, redirected);
    // A connection lost before any answer is no connection, not a cut body.
    if (r.failure == DownloadFailure::CutShort && status == 0) r.failure = DownloadFailure::Connect;
    r.truncated = r.failure == DownloadFailure::CutShort;
    r.reason = error_[0] ? error_ : curl_easy_strerror(code);
  } else if (received_ == 0) {
    r.failure = DownloadFailure::EmptyBody;
    r.reason = "empty body";
  }
  if (r.failure == DownloadFailure::TooLarge) std::string().swap(r.body);
}

void Transfer::Fail(DownloadFailure failure, std::string reason) {
  result_ = DownloadResult{};
  result_.failure = failure;
  result_.reason = std::move(reason);
}

void Transfer::Done() {
  if (headers_) curl_slist_free_all(headers_);
  headers_ = nullptr;
  whenDone_(*this);
}

std::size_t Transfer::OnHeaderLine(char* data, std::size_t size, std::size_t n, void* self) {
  auto* t = static_cast<Transfer*>(self);
  std::string_view line(data, size * n);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new answer (after a redirect or an interim 1xx one): its headers start afresh.
    t->hasRetryAfter_ = false;
    return size * n;
  }
  std::string_view value;
  if (HeaderValue(line, "content-length", value) && !ValidContentLength(value)) {
    t->badContentLength_ = true;
    return 0;  // aborts the transfer
  }
  if (HeaderValue(line, "retry-after", value)) {
    t->retryAfter_ = std::string(Trim(value));
    t->hasRetryAfter_ = true;
  }
  return size * n;
}

std::size_t Transfer::OnBodyChunk(char* data, std::size_t size, std::size_t n, void* self) {
  auto* t = static_cast<Transfer*>(self);
  if (t->Cancelled()) return 0;
  if (!t->bodyStarted_) t->bodyStarted_ = std::chrono::steady_clock::now();
  const std::size_t len = size * n;
  t->received_ += static_cast<std::int64_t>(len);
  std::string& body = t->result_.body;
  const std::size_t cap = t->settings_.maxBodyBytes;
  if (body.size() + len > cap) {
    // Over the cap (counted on the decoded body): drop what was held and end the transfer.
    t->tooLarge_ = true;
    std::string().swap(body);
    return 0;
  }
  // Grow by doubling, but never past the cap.
  if (body.size() + len > body.capacity())
    body.reserve(std::min(cap, std::max(body.size() + len, body.capacity() * 2)));
  body.append(data, len);
  return len;
}

int Transfer::OnTransferInfo(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(self);
  if (t->Cancelled()) return 1;
  if (!t->BelowSpeedFloor()) return 0;
  t->tooSlow_ = true;
  return 1;  // aborts the transfer
}

bool Transfer::BelowSpeedFloor() const {
  if (!bodyStarted_) return false;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - *bodyStarted_);
  if (elapsed < SpeedWindow(settings_.timeout)) return false;
  return received_ * 1000 < kSpeedFloorBytesPerSecond * elapsed.count();
}

}  // namespace longtail
