// What a download says and keeps about itself: extra headers, a proxy, cookies, the
// encodings it offers, and the facts it reports about the answer.

#include <stdlib.h>
#include <sys/resource.h>
#include <zlib.h>

#include "net/http_test_fixture.h"

namespace longtail {
namespace {

using Clock = std::chrono::steady_clock;

// Compresses `data` in the gzip (windowBits 31) or zlib (15) wrapper.
std::string Compressed(const std::string& data, int windowBits) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, data.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// A gzip body of about `megabytes` KB that inflates to `megabytes` MB of zeros: one
// compressed megabyte, flushed so that it stands alone, repeated.
std::string GzipBomb(unsigned megabytes) {
  const std::string zeros(1 << 20, '\0');
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::string segment(deflateBound(&z, zeros.size()) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
  z.avail_in = static_cast<uInt>(zeros.size());
  z.next_out = reinterpret_cast<Bytef*>(segment.data());
  z.avail_out = static_cast<uInt>(segment.size());
  deflate(&z, Z_FULL_FLUSH);
  segment.resize(z.total_out);
  deflateEnd(&z);
  const uLong segmentCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), 1 << 20);
  uLong crc = crc32(0, nullptr, 0);
  std::string body("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10);
  for (unsigned i = 0; i < megabytes; ++i) {
    body += segment;
    crc = crc32_combine(crc, segmentCrc, 1 << 20);
  }
  body += std::string("\x03\0", 2);  // an empty final block
  const std::uint32_t size = megabytes << 20;
  for (std::uint32_t v : {static_cast<std::uint32_t>(crc), size})
    for (int i = 0; i < 4; ++i) body += static_cast<char>((v >> (8 * i)) & 0xff);
  return body;
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(HttpGetTest, HeaderLinesAreSentAndReplaceTheDefaultsOfTheirName) {
  serve([](const HttpRequest&) { return Body("ok"); });
  HttpDownload get(loop_);
  get.URL = url("/h");
  get.Agent = "Browser/1.0";
  get.Headers = {"Accept: application/json", "Accept-Language: zh-CN,zh;q=0.9",
                 "Referer: https://www.example.test/", "Accept-Encoding: br"};
  Outcome out;
  ASSERT_TRUE(fetch(get, out));
  EXPECT_EQ(out.doneCount, 1) << out.result.reason;
  HttpRequest r = lastRequest();
  EXPECT_EQ(r.header("User-Agent"), "Browser/1.0");
  EXPECT_EQ(r.header("Accept"), "application/json");
  EXPECT_EQ(r.header("Accept-Language"), "zh-CN,zh;q=0.9");
  EXPECT_EQ(r.header("Referer"), "https://www.example.test/");
  EXPECT_EQ(r.header("Accept-Encoding"), "gzip, deflate");  // only what is decoded
  int accepts = 0;
  for (auto& [name, value] : r.headers) accepts += name == "Accept" ? 1 : 0;
  EXPECT_EQ(accepts, 1);

  // A line that would smuggle in another header, or names nothing, sends nothing at all.
  for (std::string bad : {"X-A: 1\r\nHost: elsewhere", "no colon", ": empty name"}) {
    HttpDownload refused(loop_);
    refused.URL = url("/never");
    refused.Headers = {bad};
    Outcome failed;
    ASSERT_TRUE(fetch(refused, failed));
    EXPECT_EQ(failed.errorCount, 1) << bad;
  }
  EXPECT_EQ(server_->requestsServed(), 1u);
}

// A forward proxy on loopback that answers every request itself, naming what it was asked.
LoopbackHttpServer::Handler ProxyAnswer() {
  return [](const HttpRequest& r) { return Body("proxied " + r.target); };
}

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(HttpGetTest, AProxyIsUsedWhenSetOrNamedByTheEnvironmentButNeverForLoopback) {
  serve([](const HttpRequest&) { return Body("direct"); });
  LoopbackHttpServer proxy(ProxyAnswer());
  ASSERT_TRUE(proxy.ok());
  const std::string proxyUrl = "http://" + proxy.hostPort();
  auto body = [&](const std::string& address, const std::string& viaProxy) {
    HttpDownload get(loop_);
    get.URL = address;
    get.Proxy = viaProxy;
    Outcome out;
    EXPECT_TRUE(fetch(get, out));
    return out.doneCount ? out.body : "failed: " + out.result.reason;
  };
  EXPECT_EQ(body("http://service.test/su?wd=a", proxyUrl), "proxied http://service.test/su?wd=a");
  EXPECT_EQ(body(url("/local"), proxyUrl), "direct");
  for (const char* variable : {"http_proxy", "HTTP_PROXY", "all_proxy"}) {
    ScopedEnv env(variable, proxyUrl);
    EXPECT_EQ(body("http://service.test/x", ""), "proxied http://service.test/x") << variable;
    EXPECT_EQ(body(url("/local"), ""), "direct") << variable;
  }
  HttpDownload get(loop_);
  get.URL = "http://service.test/x";
  get.Proxy = "ftp://" + proxy.hostPort();
  Outcome refused;
  ASSERT_TRUE(fetch(get, refused));
  EXPECT_EQ(refused.result.failure, DownloadFailure::BadUrl);
  EXPECT_EQ(proxy.requestsServed(), 4u);
}

TEST_F(HttpGetTest, CookiesAreKeptWithinAJarAndNotAcrossJars) {
  serve([](const HttpRequest& r) {
    HttpResponse res = Body("cookie=" + r.header("Cookie"));
    if (r.target == "/set") res.headers.emplace_back("Set-Cookie", "sid=42; Path=/");
    return res;
  });
  auto ask = [&](const std::shared_ptr<CookieJar>& jar, const std::string& path) {
    HttpDownload get(loop_);
    get.URL = url(path);
    get.Cookies = jar;
    Outcome out;
    EXPECT_TRUE(fetch(get, out));
    return out.body;
  };
  auto first = std::make_shared<CookieJar>();
  auto second = std::make_shared<CookieJar>();
  ask(first, "/set");
  EXPECT_EQ(ask(first, "/echo"), "cookie=sid=42");  // another download, the same jar
  EXPECT_EQ(ask(second, "/echo"), "cookie=");
  EXPECT_EQ(ask(nullptr, "/echo"), "cookie=");

  // One component moving between jars, and to none, carries no cookie along.
  HttpDownload get(loop_);
  Outcome out;
  for (auto [jar, expected] : {std::pair{first, "cookie=sid=42"}, std::pair{second, "cookie="},
                               std::pair{std::shared_ptr<CookieJar>(), "cookie="}}) {
    get.URL = url("/echo");
    get.Cookies = jar;
    ASSERT_TRUE(fetch(get, out));
    EXPECT_EQ(out.body, expected);
    out = {};
  }
}

TEST_F(HttpGetTest, CompressedAnswersAreDecodedAndTheirFactsReported) {
  const std::string page = "<html>" + std::string(5000, 'p') + "</html>";
  serve([&](const HttpRequest& r) {
    if (r.target == "/moved") {
      HttpResponse res = Body("see other");
      res.status = 302;
      res.headers.emplace_back("Location", "/gzip");
      return res;
    }
    const bool gzip = r.target == "/gzip";
    HttpResponse res = Body(Compressed(page, gzip ? 31 : 15));
    res.headers.emplace_back("Content-Encoding", gzip ? "gzip" : "deflate");
    res.headers.emplace_back("Content-Type", "text/html; charset=GBK");
    return res;
  });
  for (std::string path : {"/moved", "/deflate"}) {
    HttpDownload get(loop_);
    get.URL = url(path);
    Outcome out;
    ASSERT_TRUE(fetch(get, out));
    EXPECT_EQ(out.body, page) << path << ": " << out.result.reason;
    EXPECT_EQ(out.result.contentType, "text/html; charset=GBK");
    EXPECT_EQ(out.result.redirects, path == "/moved" ? 1 : 0);
  }
}

TEST_F(HttpGetTest, AGzipBombFailsAsTooLargeQuicklyAndHoldsLittle) {
  const std::string bomb = GzipBomb(1024);  // 1 GB once inflated
  serve([&](const HttpRequest&) {
    HttpResponse res = Body(bomb);
    res.headers.emplace_back("Content-Encoding", "gzip");
    return res;
  });
  const long rssBefore = PeakRssKb();
  HttpDownload get(loop_);
  get.URL = url("/bomb");
  Outcome out;
  const auto start = Clock::now();
  ASSERT_TRUE(fetch(get, out));
  EXPECT_LT(Clock::now() - start, 5s);
  EXPECT_EQ(out.result.failure, DownloadFailure::TooLarge) << out.result.reason;
  EXPECT_TRUE(out.result.body.empty());
  EXPECT_LT(PeakRssKb() - rssBefore, 64 * 1024);
}

// Slow answers: the time a server thinks is bounded by the deadline alone, a pause inside
// a body that is arriving is no drip, and a drip ends early. They run side by side.
TEST_F(HttpGetTest, SlowAnswersWithinTheDeadlineAreAnsweredAndDripsAreNot) {
  serve([](const HttpRequest& r) {
    HttpResponse res = Body(std::string(2000, 'b'));
    if (r.target == "/think1500") res.delayBeforeHeaders = 1500ms;
    if (r.target == "/think22000") res.delayBeforeHeaders = 22s;
    if (r.target == "/pause") {  // the page's head at once, the rest after a while
      res.chunkSize = 1000;
      res.chunkDelay = 3s;
    }
    if (r.target == "/drip") {
      res.chunkSize = 1;
      res.chunkDelay = 1s;
    }
    return res;
  });
  struct Case {
    const char* path;
    std::chrono::milliseconds deadline;
    bool answered;
  } cases[] = {{"/think1500", 5s, true},
               {"/think22000", kDefaultRequestTimeout, true},
               {"/pause", 5s, true},
               {"/drip", 5s, false}};
  std::vector<std::unique_ptr<HttpDownload>> gets;
  std::vector<Outcome> outs(std::size(cases));
  std::vector<std::chrono::milliseconds> took(std::size(cases));
  const auto start = Clock::now();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    gets.push_back(std::make_unique<HttpDownload>(loop_));
    gets[i]->URL = url(cases[i].path);
    gets[i]->RequestTimeout = cases[i].deadline;
    outs[i].wire(*gets[i]);
    auto finished = gets[i]->OnError;
    gets[i]->OnError = [&, i, finished](HttpDownload* s) {
      took[i] = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
      finished(s);
    };
    gets[i]->StartDownload();
  }
  ASSERT_TRUE(loop_.runUntil(
      [&] { return std::all_of(outs.begin(), outs.end(), [](auto& o) { return o.finished(); }); },
      40s));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(outs[i].doneCount, cases[i].answered ? 1 : 0)
        << cases[i].path << ": " << outs[i].result.reason;
    if (!cases[i].answered) {
      EXPECT_EQ(outs[i].result.failure, DownloadFailure::Timeout) << cases[i].path;
      EXPECT_LT(took[i], cases[i].deadline) << cases[i].path;
    }
  }
}

}  // namespace
}  // namespace longtail
