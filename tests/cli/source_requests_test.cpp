// What the harvest sends and how it goes: the identity every source's requests carry,
// cookies kept per source, the proxy options, the groups of --sources, a user's own
// source, and answers that are slow, dripping or a gzip bomb.

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <map>
#include <mutex>

#include "cli/child_process.h"
#include "harvest/sources/browser_identity.h"
#include "harvest/sources/source_registry.h"
#include "net/loopback_http_server.h"
#include "support/temp_dir.h"

namespace longtail {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::Lines;

// The source whose request `target` is: the one with the longest path in front of the phrase.
const Source* SourceOf(const std::string& target) {
  const Source* best = nullptr;
  for (const Source& s : AllSources())
    if (target.rfind(s.PathBeforePhrase(), 0) == 0 &&
        (!best || s.PathBeforePhrase().size() > best->PathBeforePhrase().size()))
      best = &s;
  return best;
}

// Records every request by the source it belongs to.
// A gzip bomb must fail without inflating: 100 MB at most, or 160 MB under AddressSanitizer,
// whose shadow memory and quarantine come on top of what the tool holds.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kBombPeakLimitKb = 160 * 1024;
#else
constexpr long kBombPeakLimitKb = 100 * 1024;
#endif

// The server's threads add; the test reads a copy taken under the lock.
class Recorder {
 public:
  using BySource = std::map<std::string, std::vector<HttpRequest>>;
  void Add(const HttpRequest& request) {
    const Source* source = SourceOf(request.target);
    std::lock_guard lock(mutex_);
    bySource_[source ? source->id : "?"].push_back(request);
  }
  BySource Taken() {
    std::lock_guard lock(mutex_);
    return bySource_;
  }

 private:
  std::mutex mutex_;
  BySource bySource_;
};

HttpResponse OpenSearch(const std::string& list) {
  HttpResponse r;
  r.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  r.body = "[\"q\",[" + list + "]]";
  return r;
}

// Every source at `server`, asked once about "seed" (what they name is listed, not asked).
std::vector<std::string> AllSourcesAt(const LoopbackHttpServer& server, const std::string& list) {
  std::vector<std::string> args = {"harvest", "--sources", list, "--max-depth",
                                   "1",       "--retries", "0",  "--quiet"};
  for (const Source& s : AllSources()) {
    args.push_back("--host");
    args.push_back(s.id + "=" + server.hostPort());
  }
  args.push_back("seed");
  return args;
}

TEST(SourceRequests, EverySourceAsksAsABrowserInTheUsersLanguagesWithItsOwnHeaders) {
  Recorder recorder;
  LoopbackHttpServer server([&](const HttpRequest& r) {
    recorder.Add(r);
    HttpResponse answer = OpenSearch("\"p\"");
    answer.headers.emplace_back("Set-Cookie", "visit=" + r.target.substr(1, 6) + "; Path=/");
    return answer;
  });
  testing::TempDir dir;
  ChildProcess p(
      AllSourcesAt(server, "cn,world,soso"), "identity",
      {"LANG=de_DE.UTF-8", "LANGUAGE=", "LC_ALL=", "XDG_CONFIG_HOME=" + dir.path().string()});
  ASSERT_EQ(p.Wait(), 0) << p.Err();
  // The groups and the closed source together name every source, one summary line each.
  EXPECT_EQ(Lines(p.Err(), "\n").size(), AllSources().size() + 1) << p.Err();
  Recorder::BySource bySource = recorder.Taken();
  for (const Source& source : AllSources()) {
    SCOPED_TRACE(source.id);
    const std::vector<HttpRequest>& asked = bySource[source.id];
    ASSERT_EQ(asked.size(), 1u);
    const HttpRequest& r = asked.front();
    EXPECT_EQ(r.header("User-Agent"), kBrowserUserAgent);
    EXPECT_EQ(r.header("Accept-Language"), "de-DE,de;q=0.9,en;q=0.8");
    EXPECT_EQ(r.header("Accept"), AcceptFor(source));
    EXPECT_EQ(r.header("Referer"), source.Header("Referer"));
    EXPECT_NE(r.header("Accept-Encoding").find("gzip"), std::string::npos);
    EXPECT_FALSE(r.hasHeader("Cookie"));  // each source starts with a jar of its own
  }
  EXPECT_EQ(bySource.count("?"), 0u);
}

TEST(SourceRequests, CookiesAndTheUserAgentStayWithTheRun) {
  Recorder recorder;
  LoopbackHttpServer server([&](const HttpRequest& r) {
    recorder.Add(r);
    HttpResponse answer = OpenSearch(r.target.find("seed") != std::string::npos ? "\"more\"" : "");
    if (SourceOf(r.target)->id == "bing") answer.headers.emplace_back("Set-Cookie", "b=1; Path=/");
    return answer;
  });
  testing::TempDir dir;
  ChildProcess p(
      {"harvest", "--sources", "bing,google", "--host", "bing=" + server.hostPort(), "--host",
       "google=" + server.hostPort(), "--user-agent", "Harvester/2.0", "--quiet", "seed"},
      "cookies", {"XDG_CONFIG_HOME=" + dir.path().string()});
  ASSERT_EQ(p.Wait(), 0) << p.Err();
  Recorder::BySource bySource = recorder.Taken();
  const auto& bing = bySource["bing"];
  const auto& google = bySource["google"];
  ASSERT_EQ(bing.size(), 2u);
  ASSERT_EQ(google.size(), 2u);
  EXPECT_FALSE(bing[0].hasHeader("Cookie"));
  EXPECT_EQ(bing[1].header("Cookie"), "b=1");
  EXPECT_FALSE(google[1].hasHeader("Cookie"));
  EXPECT_EQ(google[1].header("User-Agent"), "Harvester/2.0");
}

// A small forward proxy on loopback: the requests for the real hosts come to it.
TEST(SourceRequests, TheProxyCarriesTheRequestsAndARedirectToTheCheckPageBlocks) {
  Recorder recorder;
  std::vector<std::string> targets;
  std::mutex mutex;
  LoopbackHttpServer proxy([&](const HttpRequest& r) {
    {
      std::lock_guard lock(mutex);
      targets.push_back(r.target);
    }
    HttpResponse answer;
    answer.headers.emplace_back("Content-Type", "text/html; charset=utf-8");
    if (r.target.rfind("http://www.baidu.com/s?wd=", 0) == 0 &&
        r.target.find("blocked") != std::string::npos) {
      answer.status = 302;
      answer.reason = "Found";
      answer.headers.emplace_back("Location", "http://wappass.baidu.com/static/captcha/x.html");
    } else if (r.target.rfind("http://www.baidu.com/s?wd=", 0) == 0) {
      answer.body =
          "<div id=\"rs\"><table><tr><th><a href=\"/s?wd=b\">答案</a></th></tr></table></div>";
    } else {
      answer.body = "<html><head><title>安全验证</title></head></html>";
    }
    return answer;
  });
  testing::TempDir dir;
  const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + dir.path().string(),
                                        "http_proxy=", "HTTP_PROXY=", "all_proxy=", "ALL_PROXY="};
  const std::string url = "http://" + proxy.hostPort();
  ChildProcess answered({"harvest", "--sources", "baidu-related", "--proxy", url, "--max-depth",
                         "1", "--retries", "0", "--quiet", "问题"},
                        "proxy", env);
  ASSERT_EQ(answered.Wait(), 0) << answered.Err();
  EXPECT_EQ(answered.Out(), "问题\n答案\n");
  ChildProcess blocked({"harvest", "--sources", "baidu-related", "--proxy", "baidu-related=" + url,
                        "--max-seconds", "1", "--backoff-ms", "300", "--quiet", "blocked"},
                       "proxy_blocked", env);
  EXPECT_EQ(blocked.Wait(), 3) << blocked.Err();
  EXPECT_NE(blocked.Err().find("answered=0 failed=0 blocked="), std::string::npos) << blocked.Err();
  // The proxy variables of the environment are honoured too.
  std::vector<std::string> viaEnv = env;
  viaEnv[1] = "http_proxy=" + url;
  ChildProcess environment({"harvest", "--sources", "baidu-related", "--max-depth", "1",
                            "--retries", "0", "--quiet", "变量"},
                           "proxy_env", viaEnv);
  EXPECT_EQ(environment.Wait(), 0) << environment.Err();
  std::lock_guard lock(mutex);
  EXPECT_EQ(std::count_if(targets.begin(), targets.end(),
                          [](const std::string& t) {
                            return t.rfind("http://wappass.baidu.com/static/captcha", 0) == 0;
                          }),
            std::count_if(targets.begin(), targets.end(), [](const std::string& t) {
              return t.find("wd=blocked") != std::string::npos;
            }));
  EXPECT_NE(std::find_if(
                targets.begin(), targets.end(),
                [](const std::string& t) { return t.find("%B1%E4%C1%BF") != std::string::npos; }),
            targets.end());
  ChildProcess bad({"harvest", "--proxy", "ftp://x", "a"}, "proxy_bad", env);
  EXPECT_EQ(bad.Wait(), 2);
}

// A gzip body that inflates to `mib` MiB of zero bytes. Each MiB after the first is
// compressed after a full flush, which resets the compressor, so its bytes are all alike:
// they are made once and repeated. (The trailer does not match; no reader gets that far.)
std::string GzipBomb(int mib) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::string zeros(1 << 20, '\0');
  auto compress = [&](int flush) {
    std::string out(1 << 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = flush == Z_FINISH ? 0 : static_cast<uInt>(zeros.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, flush);
    out.resize(out.size() - z.avail_out);
    return out;
  };
  std::string body = compress(Z_FULL_FLUSH);
  const std::string repeated = compress(Z_FULL_FLUSH);
  for (int i = 2; i < mib; ++i) body += repeated;
  body += compress(Z_FINISH);
  deflateEnd(&z);
  return body;
}

// Side by side: a 1.5 s answer within a 5 s deadline and a 22 s one within the default
// are answered; a one-byte-a-second drip ends within its deadline; a gzip bomb that
// inflates to 1 GB fails and takes little memory.
TEST(SourceRequests, SlowAnswersAreAnsweredWhileDripsAndBombsFail) {
  const std::string bomb = GzipBomb(1024);
  LoopbackHttpServer server([&](const HttpRequest& r) {
    HttpResponse answer = OpenSearch("\"p\"");
    if (r.target.find("think1") != std::string::npos) answer.delayBeforeHeaders = 1500ms;
    if (r.target.find("think22") != std::string::npos) answer.delayBeforeHeaders = 22s;
    if (r.target.find("drip") != std::string::npos) {
      answer.body += std::string(100, ' ');
      answer.chunkSize = 1;
      answer.chunkDelay = 1s;
    }
    if (r.target.find("bomb") != std::string::npos) {
      answer.headers.emplace_back("Content-Encoding", "gzip");
      answer.body = bomb;
    }
    return answer;
  });
  testing::TempDir dir;
  auto harvest = [&](const std::string& seed, std::vector<std::string> extra) {
    std::vector<std::string> args = {
        "harvest",     "--sources", "bing",      "--host", "bing=" + server.hostPort(),
        "--max-depth", "1",         "--retries", "0"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(seed);
    return std::make_unique<ChildProcess>(
        args, seed, std::vector<std::string>{"XDG_CONFIG_HOME=" + dir.path().string()});
  };
  const auto started = std::chrono::steady_clock::now();
  auto think1 = harvest("think1", {"--request-timeout", "5"});
  auto think22 = harvest("think22", {});
  auto drip = harvest("drip", {"--request-timeout", "3"});
  auto bombed = harvest("bomb", {});
  EXPECT_EQ(drip->Wait(), 3) << drip->Err();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
  EXPECT_NE(drip->Err().find("failed=1"), std::string::npos) << drip->Err();
  EXPECT_EQ(bombed->Wait(), 3) << bombed->Err();
  EXPECT_NE(bombed->Err().find("failed=1"), std::string::npos) << bombed->Err();
  EXPECT_LT(bombed->PeakKb(), kBombPeakLimitKb);
  EXPECT_EQ(think1->Wait(), 0) << think1->Err();
  EXPECT_EQ(think22->Wait(std::chrono::seconds(90)), 0) << think22->Err();
  EXPECT_EQ(think22->Out(), "think22\np\n");
}

}  // namespace
}  // namespace longtail
