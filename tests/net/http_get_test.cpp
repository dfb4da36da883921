// HttpDownload against a real HTTP server on 127.0.0.1.

#include "net/http_get.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "net/http_test_fixture.h"

namespace longtail {
namespace {

using namespace std::chrono_literals;

TEST_F(HttpGetTest, DefaultsAndGetRequestHeaders) {
  serve([](const HttpRequest&) { return Body("hello"); });
  HttpDownload get(loop_);
  EXPECT_EQ(get.Agent, "Tarnwick HTTPGet");
  get.URL = url("/s?wd=a%20b");
  Outcome out;
  ASSERT_TRUE(fetch(get, out));
  EXPECT_EQ(out.doneCount, 1);
  EXPECT_EQ(out.body, "hello");
  HttpRequest r = lastRequest();
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(r.target, "/s?wd=a%20b");
  EXPECT_EQ(r.header("User-Agent"), "Tarnwick HTTPGet");
  EXPECT_EQ(r.header("Accept"), "*/*");
  EXPECT_EQ(r.header("Cache-Control"), "no-cache");  // UseCache false bypasses caches
  EXPECT_FALSE(r.hasHeader("Referer"));
  EXPECT_FALSE(r.hasHeader("Authorization"));
  EXPECT_FALSE(get.Downloading());
}

TEST_F(HttpGetTest, AnEmptyAgentAndUseCacheLeaveTheirHeadersOut) {
  serve([](const HttpRequest&) { return Body("ok"); });
  HttpDownload get(loop_);
  get.URL = url("/form");
  get.Agent = "";
  get.UseCache = true;
  Outcome out;
  ASSERT_TRUE(fetch(get, out));
  HttpRequest r = lastRequest();
  EXPECT_FALSE(r.hasHeader("User-Agent"));
  EXPECT_FALSE(r.hasHeader("Cache-Control"));
  EXPECT_FALSE(r.hasHeader("Pragma"));
}

TEST_F(HttpGetTest, ErrorStatusWithBodyIsDeliveredAsText) {
  serve([](const HttpRequest&) { return Body("<h1>not here</h1>", 404); });
  HttpDownload get(loop_);
  get.URL = url("/missing");
  Outcome out;
  ASSERT_TRUE(fetch(get, out));
  EXPECT_EQ(out.doneCount, 1);
  EXPECT_EQ(out.body, "<h1>not here</h1>");
  EXPECT_EQ(out.result.status, 404);  // the caller judges the status
}

TEST_F(HttpGetTest, EmptyBodyAndRefusedConnectionAreErrors) {
  serve([](const HttpRequest&) { return Body(""); });
  HttpDownload get(loop_);
  get.URL = url("/empty");
  Outcome out;
  ASSERT_TRUE(fetch(get, out));
  EXPECT_EQ(out.errorCount, 1);
  EXPECT_EQ(out.doneCount, 0);
  EXPECT_EQ(out.result.failure, DownloadFailure::EmptyBody);
  EXPECT_EQ(out.result.status, 200);

  int deadPort = server_->port();
  server_.reset();
  HttpDownload refused(loop_);
  refused.URL = "http://127.0.0.1:" + std::to_string(deadPort) + "/";
  Outcome out2;
  ASSERT_TRUE(fetch(refused, out2));
  EXPECT_EQ(out2.errorCount, 1);
  EXPECT_EQ(out2.result.failure, DownloadFailure::Connect);
  EXPECT_EQ(out2.result.status, 0);
}

TEST_F(HttpGetTest, BinaryBodyKeepsEveryByteAndLargeBodiesArriveWhole) {
  std::string body;
  for (int i = 0; i < 300000; ++i) body += static_cast<char>(i * 7 % 256);
  serve([&](const HttpRequest&) { return Body(body); });
  HttpDownload get(loop_);
  get.URL = url("/big");
  Outcome out;
  ASSERT_TRUE(fetch(get, out));
  EXPECT_EQ(out.body, body);
  EXPECT_EQ(out.result.bytesReceived, 300000);
}

TEST_F(HttpGetTest, ContentLengthMustBeADecimalWithinSigned32Bits) {
  for (std::string bad : {"12abc", "3000000000", "0x10"}) {
    serve([&](const HttpRequest&) {
      HttpResponse r = Body("0123456789");
      r.rawContentLength = bad;
      return r;
    });
    HttpDownload get(loop_);
    get.URL = url("/");
    Outcome out;
    ASSERT_TRUE(fetch(get, out)) << bad;
    EXPECT_EQ(out.errorCount, 1) << bad;
    EXPECT_EQ(out.result.failure, DownloadFailure::BadAnswer) << bad;
    server_.reset();
  }
  // No Content-Length at all is fine: the body runs to the close.
  serve([](const HttpRequest&) {
    HttpResponse r = Body("until close");
    r.sendContentLength = false;
    return r;
  });
  HttpDownload get(loop_);
  get.URL = url("/");
  Outcome out;
  ASSERT_TRUE(fetch(get, out));
  EXPECT_EQ(out.body, "until close");
}

TEST_F(HttpGetTest, BodyCutOffMidwayIsAFailureThatKeepsWhatArrived) {
  serve([](const HttpRequest&) {
    HttpResponse r = Body(std::string(5000, 'x'));
    r.cutAfter = 3000;
    return r;
  });
  HttpDownload get(loop_);
  get.URL = url("/");
  Outcome out;
  ASSERT_TRUE(fetch(get, out));
  EXPECT_EQ(out.doneCount, 0);
  EXPECT_EQ(out.errorCount, 1);
  EXPECT_EQ(out.result.failure, DownloadFailure::CutShort);
  EXPECT_TRUE(out.result.truncated);
  EXPECT_EQ(out.result.status, 200);
  EXPECT_EQ(out.result.body, std::string(3000, 'x'));
}

// An answer of `pieces` pieces of 500 bytes, 20 ms apart; `sent` counts the pieces and
// `onPiece` runs (on the server's thread) before each one goes out.
HttpResponse Pieces(int pieces, std::atomic<int>& sent, std::function<void(int)> onPiece = {}) {
  HttpResponse r;
  r.chunkDelay = 20ms;
  r.bodySource = [pieces, &sent, onPiece] {
    if (sent >= pieces) return std::string();
    if (onPiece) onPiece(sent + 1);
    ++sent;
    return std::string(500, 'y');
  };
  r.rawContentLength = std::to_string(pieces * 500);
  return r;
}

TEST_F(HttpGetTest, CancelDuringTheBodyGivesOnError) {
  HttpDownload get(loop_);
  std::atomic<int> sent = 0;
  serve([&](const HttpRequest&) {
    return Pieces(40, sent, [&](int piece) {
      if (piece == 3) loop_.post([&] { get.CancelDownload(); });
    });
  });
  get.URL = url("/slow");
  Outcome out;
  ASSERT_TRUE(fetch(get, out));
  EXPECT_EQ(out.errorCount, 1);
  EXPECT_EQ(out.doneCount, 0);
  EXPECT_EQ(out.result.failure, DownloadFailure::Cancelled);
  EXPECT_LE(sent.load(), 6);  // stopped at once, not at the end of the body
}

TEST_F(HttpGetTest, CancelAfterTheWholeBodyStillGivesOnError) {
  serve([](const HttpRequest&) {
    HttpResponse r = Body("complete");
    r.delayBeforeHeaders = 50ms;  // not over before StartDownload returns
    return r;
  });
  HttpDownload get(loop_);
  get.URL = url("/");
  Outcome out;
  out.wire(get);
  get.StartDownload();
  // The transfer ends meanwhile and its delivery waits for the loop.
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(out.finished());
  get.CancelDownload();
  ASSERT_TRUE(loop_.runUntil([&] { return out.finished(); }, 10s));
  EXPECT_EQ(out.errorCount, 1);
  EXPECT_EQ(out.result.failure, DownloadFailure::Cancelled);
}

TEST_F(HttpGetTest, DestroyingARunningDownloadDeliversNothing) {
  std::atomic<int> sent = 0;
  serve([&](const HttpRequest&) { return Pieces(100, sent); });
  Outcome out;
  {
    auto get = std::make_unique<HttpDownload>(loop_);
    get->URL = url("/slow");
    out.wire(*get);
    get->StartDownload();
    loop_.runUntil([&] { return sent > 0; }, 5s);
  }
  loop_.runUntil([] { return false; }, 300ms);
  EXPECT_FALSE(out.finished());
}

TEST_F(HttpGetTest, StartWhileRunningStartsNothingAndReturnsAtOnce) {
  serve([](const HttpRequest&) {
    HttpResponse r = Body(std::string(3000, 'z'));
    r.chunkSize = 500;
    r.chunkDelay = 250ms;  // the body takes over a second
    return r;
  });
  HttpDownload get(loop_);
  get.URL = url("/slow");
  Outcome out;
  out.wire(get);
  get.StartDownload();
  // Returned while the download is still running.
  EXPECT_TRUE(get.Downloading());
  EXPECT_FALSE(out.finished());
  get.StartDownload();
  ASSERT_TRUE(loop_.runUntil([&] { return out.finished(); }, 10s));
  loop_.runUntil([] { return false; }, 100ms);
  EXPECT_EQ(out.doneCount, 1);
  EXPECT_EQ(server_->requestsServed(), 1u);
  // A finished component can be started again.
  get.StartDownload();
  ASSERT_TRUE(loop_.runUntil([&] { return out.doneCount == 2; }, 10s));
}

TEST_F(HttpGetTest, ExceptionFromOnDoneStringIsReportedThroughOnError) {
  serve([](const HttpRequest&) { return Body("x"); });
  HttpDownload get(loop_);
  get.URL = url("/");
  int done = 0, errors = 0;
  get.OnDoneString = [&](HttpDownload*, const std::string&) {
    ++done;
    throw std::runtime_error("handler failed");
  };
  get.OnError = [&](HttpDownload*) { ++errors; };
  get.StartDownload();
  ASSERT_TRUE(loop_.runUntil([&] { return errors > 0; }, 10s));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(get.Downloading());
}

TEST_F(HttpGetTest, AddressesAreReadByTheLibraryAndBadOnesFailWithoutConnecting) {
  serve([](const HttpRequest& r) { return Body("path " + r.target); });
  // Scheme in capitals and a host without a path; no scheme at all means http.
  for (std::string address : {"HTTP://" + server_->hostPort(), server_->hostPort() + "/p"}) {
    HttpDownload get(loop_);
    get.URL = address;
    Outcome out;
    ASSERT_TRUE(fetch(get, out));
    EXPECT_EQ(out.doneCount, 1) << address << ": " << out.result.reason;
  }
  for (std::string bad : {std::string(""), std::string("127.0.0.1:http/x"),
                          "ftp://" + server_->hostPort(), std::string("127.0.0.1:70000/")}) {
    HttpDownload get(loop_);
    get.URL = bad;
    Outcome out;
    ASSERT_TRUE(fetch(get, out));
    EXPECT_EQ(out.errorCount, 1) << bad;
    EXPECT_EQ(out.result.failure, DownloadFailure::BadUrl) << bad;
    EXPECT_FALSE(out.result.reason.empty());
  }
  EXPECT_EQ(server_->requestsServed(), 2u);
}

}  // namespace
}  // namespace longtail

namespace longtail {
namespace {

// A dispatcher whose every round of waiting events starts another download, the way a
// completion handler starts the next request.
class RecursiveDispatcher : public Dispatcher {
 public:
  void post(std::function<void()> task) override {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(task));
  }
  void invoke(std::function<void()> task) override { task(); }
  void processPending() override {
    ++depth_;
    maxDepth_ = std::max(maxDepth_, depth_);
    if (depth_ < 100) {
      HttpDownload next(*this);
      next.URL = "http://127.0.0.1:1/";  // refused at once
      next.StartDownload();
    }
    --depth_;
  }
  std::unique_ptr<PeriodicTimer> createTimer(std::function<void()>) override { return nullptr; }
  int maxDepth() const { return maxDepth_; }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queued_;
  int depth_ = 0, maxDepth_ = 0;
};

TEST(HttpGetNesting, WaitingEventsRunOnlyABoundedNumberOfLevelsDeep) {
  RecursiveDispatcher dispatcher;
  {
    HttpDownload first(dispatcher);
    first.URL = "http://127.0.0.1:1/";
    first.StartDownload();
  }
  EXPECT_EQ(dispatcher.maxDepth(), 16);
}

}  // namespace
}  // namespace longtail
