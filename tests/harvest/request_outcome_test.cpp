#include "harvest/run/request_outcome.h"

#include <gtest/gtest.h>

#include "harvest/sources/source_registry.h"

namespace longtail {
namespace {

ResponseFacts Facts(long status, bool completed = true, std::string finalUrl = {},
                    bool redirected = false) {
  ResponseFacts f;
  f.status = status;
  f.completed = completed;
  f.finalUrl = std::move(finalUrl);
  f.redirected = redirected;
  return f;
}

TEST(RequestOutcome, StatusAndTheServicesRedirectDecideBeforeTheBody) {
  const BlockMarks& baidu = FindSource("baidu-related")->blocked;
  for (long status : {429L, 403L, 503L}) {
    auto v = JudgeTransport(Facts(status, false), baidu);
    ASSERT_TRUE(v) << status;
    EXPECT_EQ(v->outcome, RequestOutcome::Blocked) << status;
  }
  // A redirect to the service's verification page blocks, even when it cannot be reached.
  const std::string captcha = "https://wappass.baidu.com/static/captcha/tuxing.html?ak=x";
  for (bool completed : {true, false}) {
    auto v = JudgeTransport(Facts(200, completed, captcha, true), baidu);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->reason, OutcomeReason::Verification);
  }
  // The request's own address holds the phrase: without a redirect it proves nothing,
  // and neither does another service's check page or the phrase in a query.
  EXPECT_FALSE(JudgeTransport(Facts(200, true, "http://www.baidu.com/s?wd=captcha", false), baidu));
  EXPECT_FALSE(JudgeTransport(Facts(200, true, "https://www.baidu.com/s?wd=captcha", true), baidu));
  EXPECT_FALSE(JudgeTransport(Facts(200, true, "https://w.test/static/captcha/x", true), baidu));
  const BlockMarks& sogou = FindSource("sogou-related")->blocked;
  EXPECT_TRUE(
      JudgeTransport(Facts(200, true, "https://www.sogou.com/antispider/?from=x", true), sogou));
  for (const ResponseFacts& f : {Facts(404), Facts(500), Facts(301), Facts(200, false)}) {
    auto v = JudgeTransport(f, baidu);
    ASSERT_TRUE(v) << f.status;
    EXPECT_EQ(v->outcome, RequestOutcome::Failed) << f.status;
  }
  EXPECT_FALSE(JudgeTransport(Facts(200), baidu));
}

}  // namespace
}  // namespace longtail
