// The reading rules every source follows, on answer shapes of our own: wrappers and
// callbacks, the OpenSearch fallback, charsets declared or only valid, tags and entities,
// empty shapes, results pages laid out in other ways, and the services' own block marks.

#include "harvest/sources/answer_reading.h"

#include <gtest/gtest.h>

#include <optional>

#include "harvest/sources/source_registry.h"
#include "harvest/test_text.h"

namespace longtail {
namespace {

using testing::G;
using Phrases = std::vector<std::string>;
using V = AnswerVerdict;

struct Case {
  const char* id;
  const char* what;
  std::string body;
  V verdict;
  Phrases phrases = {};
  std::string type = "";
  std::string asked = "";
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Source* source = FindSource(c.id);
    ASSERT_NE(source, nullptr) << c.id;
    const AnswerReading r = ReadAnswer(*source, c.body, c.type, c.asked);
    EXPECT_EQ(r.verdict, c.verdict) << c.id << ": " << c.what;
    EXPECT_EQ(r.phrases, c.phrases) << c.id << ": " << c.what;
  }
}

TEST(AnswerReading, AnyJsonpWrapperAndTheOpenSearchFallback) {
  Check({
      {"google", "plain", R"(["q",["a","b"],[],{"x":1}])", V::Answered, {"a", "b"}},
      {"google", "another callback", R"(cb(["q",["a"]]))", V::Answered, {"a"}},
      {"google", "dotted callback", " window.x.y( [\"q\", [\"a\"]] );\n", V::Answered, {"a"}},
      {"google",
       "typeof guard",
       R"(if(typeof cb == 'function') cb(["q",["a"]]);)",
       V::Answered,
       {"a"}},
      {"google",
       "more arguments, comment",
       R"(cb(["q",["a"]],-1,"x") /* 12ms */)",
       V::Answered,
       {"a"}},
      {"youtube",
       "items as lists",
       R"(window.google.ac.h(["q",[["a",0,[512]],["b",0]],{"k":1}]))",
       V::Answered,
       {"a", "b"}},
      {"google", "cut off", R"(cb(["q",["a"]])", V::WrongShape},
      {"google", "two calls", R"(cb(["q",["a"]]);cb(["q",["b"]]);)", V::WrongShape},
      {"google", "a list of numbers", R"(["q",[1,2]])", V::WrongShape},
      {"duckduckgo",
       "phrase objects",
       R"([{"phrase":"a"},{"phrase":"b"}])",
       V::Answered,
       {"a", "b"}},
      {"taobao", "OpenSearch instead", R"(["q",["a"]])", V::Answered, {"a"}},
      {"so360",
       "script literal",
       "{result:[{word:'a\\'s'},{word:\"b\"}]}",
       V::Answered,
       {"a's", "b"}},
      {"baidu",
       "bare keys, another callback",
       G("jQuery_1({q:\"手机\",p:false,s:[\"手机壳\"]})"),
       V::Answered,
       {"手机壳"},
       "text/javascript; charset=gbk"},
      {"baidu", "no list", "window.baidu.sug({q:\"x\",p:false});", V::WrongShape},
      {"seznam",
       "joined parts",
       R"({"result":[{"itemType":"ItemType.TEXT","text":[{"text":"pra"},{"text":"ha"}]}]})",
       V::Answered,
       {"praha"}},
      {"naver", "nested items", R"({"items":[[["a"],["b",1]]]})", V::Answered, {"a", "b"}},
  });
}

TEST(AnswerReading, TheDeclaredCharsetWinsAndTextThatDoesNotDecodeIsRefused) {
  const std::string sug = "window.baidu.sug({q:\"手机\",p:false,s:[\"手机壳\",\"한😀\"]});";
  Check({
      {"baidu",
       "UTF-8 declared",
       sug,
       V::Answered,
       {"手机壳", "한😀"},
       "text/javascript; charset=utf-8"},
      {"baidu", "UTF-8 only valid", sug, V::Answered, {"手机壳", "한😀"}},
      {"baidu", "GB18030 only valid", Utf8ToGb18030(sug), V::Answered, {"手机壳", "한😀"}},
      {"baidu",
       "GBK declared but broken",
       G("window.baidu.sug({q:\"x\",s:[\"手\"]})") + "\x81",
       V::Undecodable,
       {},
       "text/javascript; charset=GBK"},
      {"baidu",
       "UTF-8 declared, GBK sent",
       G(sug.c_str()),
       V::Undecodable,
       {},
       "text/javascript;charset=\"utf-8\""},
      {"google",
       "Latin-1 declared",
       "[\"f\xFCr\",[\"f\xFCr elise\",\"bal\xE1zs\"]]",
       V::Answered,
       {"für elise", "balázs"},
       "text/javascript; charset=ISO-8859-1"},
      {"google",
       "unknown charset",
       R"(["q",["a"]])",
       V::Undecodable,
       {},
       "text/javascript; charset=x-none"},
  });
}

TEST(AnswerReading, TagsEntitiesAndControlsLeaveThePhrase) {
  Check({
      {"google",
       "markup",
       R"(["q",["<b>a</b> &amp; b"," c\u0007d ","&#x4E2D;&lt;x&gt;","<em></em>"]])",
       V::Answered,
       {"a & b", "c d", "中<x>"}},
  });
}

TEST(AnswerReading, EmptyShapesAreAnsweredAndWrongOnesAreNot) {
  Check({
      {"baidu-sugrec", "no g", R"({"q":"x","p":false})", V::Answered},
      {"baidu-sugrec", "g not a list", R"({"q":"x","g":5})", V::WrongShape},
      {"jd",
       "metadata after the keys",
       R"([{"key":"a"},{"key":"b"},{"version":"1"}])",
       V::Answered,
       {"a", "b"}},
      {"jd", "metadata only", R"([{"version":"1"}])", V::Answered},
      {"bilibili", "empty result", R"({"code":0,"result":[]})", V::Answered},
      {"bilibili", "tags", R"({"code":0,"result":{"tag":[{"value":"a"}]}})", V::Answered, {"a"}},
      {"naver", "no items", R"({"items":[]})", V::Answered},
      {"amazon", "wrong shape", R"({"suggestion":[{"value":"a"}]})", V::WrongShape},
      {"qwant", "html error", "<html><body>502 Bad Gateway</body></html>", V::WrongShape},
  });
}

// The classic table, laid out otherwise: CR LF between the tags, attributes moved.
std::string ClassicPage(const std::string& snippet = "") {
  return G(("<html><head><title>手机_百度搜索</title></head><body>\r\n<p>" + snippet +
            "</p>\r\n<div style=\"background-color:#EFF2FA\" id=\"rs\" >\r\n <table\r\n "
            "cellpadding=\"0\"><tr>\r\n<th class=\"f14\" rowspan=\"2\">\r\n 相关搜索 </th>\r\n"
            "<td><table cellspacing=\"0\" border=\"0\"><tr><td class=\"f14\" nowrap>\r\n"
            "<a href=\"s?wd=1\">手机\r\n价格</a></td>\r\n<td class=f14 nowrap><a "
            "href=s?wd=2>qq &amp; <b>x</b></a></td></tr></table></td></tr></table></div>"
            "</body></html>")
               .c_str());
}

TEST(AnswerReading, ResultsPagesAreReadByStructure) {
  std::string snippets;
  while (snippets.size() < 300000)
    snippets += "这条结果的摘要提到验证码、安全验证和 captcha，与封锁无关。";
  const std::string rsNew =
      "<div id=\"rs_new\" class=\"x\"><!--s-data:{\"newList\":[[{\"word\":\"甲\"},{\"word\":"
      "\"乙\"}]]}--><div><table><tr><td><a class=\"rs\" title=\"甲\" href=\"/s?wd=a\">"
      "<span>甲</span></a></td><td><a href=\"/s?wd=b\" title=\"乙\">乙</a></td></tr></table>"
      "</div></div>";
  Check({
      {"baidu-related",
       "classic table, lines and attributes moved",
       ClassicPage(),
       V::Answered,
       {"手机 价格", "qq & x"},
       "text/html; charset=gb2312"},
      {"baidu-related",
       "long page, 验证码 in a snippet",
       ClassicPage(snippets),
       V::Answered,
       {"手机 价格", "qq & x"}},
      {"baidu-related",
       "2010s table in a new wrapper",
       "<div id=rs><div class=tt>相关搜索</div><section><table><tr><th><a href=x>a</a></th>"
       "<td></td><th><a href=y><em>b</em></a></th></tr></table></section></div>",
       V::Answered,
       {"a", "b"}},
      {"baidu-related",
       "current block",
       "<html><body>" + rsNew + "</body></html>",
       V::Answered,
       {"甲", "乙"}},
      {"baidu-related",
       "current block, data only",
       "<div id=\"rs_new\"><!--s-data:{\"newList\":[[{\"word\":\"甲\"}],[{\"word\":\"乙\"}]]}"
       "--></div>",
       V::Answered,
       {"甲", "乙"}},
      {"baidu-related", "no block", "<html><body><p>没有相关搜索的结果页</p></body></html>",
       V::Answered},
      {"baidu-related",
       "declared in a meta",
       G("<html><head><meta http-equiv=Content-Type content=\"text/html;charset=gbk\"></head>"
         "<div id=rs><table><tr><th><a>手机</a></th></tr></table></div></html>"),
       V::Answered,
       {"手机"}},
      {"baidu-related", "not a page", R"({"result":[]})", V::WrongShape},
      {"so360-related",
       "heading link left out",
       "<div id=\"rs\"><h3>相关搜索<a href=\"/fb\">反馈</a></h3><table><tr><th><a href=\"/s\">"
       "a</a></th></tr></table></div>",
       V::Answered,
       {"a"}},
      {"sogou-related",
       "hint table",
       "<table id=\"hint_container\"><caption>相关搜索</caption><tr><td><p><a>a</a></p></td>"
       "<td><a>b</a></td></tr></table>",
       V::Answered,
       {"a", "b"}},
  });
}

TEST(AnswerReading, BlockedOnlyByTheServicesOwnMarks) {
  const std::string check =
      "<!DOCTYPE html><html><head>\n<title>\n  百度安全验证 </title></head><body><div "
      "class=\"timeout-title\">网络不给力，请稍后重试</div></body></html>";
  const std::string google =
      "<html><body>Our systems have detected unusual traffic from your computer network."
      "</body></html>";
  Check({
      {"baidu-related", "verification page with 200", check, V::Verification},
      {"baidu", "the same page for the suggestions", check, V::Verification},
      {"baidu-related", "a results page about it",
       "<html><head><title>百度安全验证_百度搜索</title></head><body></body></html>", V::Answered},
      {"google", "short check page", google, V::Verification},
      {"google",
       "the marker is the phrase asked",
       google,
       V::WrongShape,
       {},
       "",
       "unusual traffic from your computer network"},
      {"google", "a long page", google + std::string(20000, ' '), V::WrongShape},
      {"yandex", "captcha form",
       "<html><form method=\"POST\" action=\"/checkcaptcha?key=1\"></form></html>",
       V::Verification},
      {"shenma", "captcha action", R"({"action":"captcha","url":"x"})", V::Verification},
      {"bilibili", "risk control code", R"({"code":-352,"message":"-352"})", V::Verification},
      {"jd", "login page",
       "<script>window.location.href='https://passport.jd.com/new/login'"
       "</script>",
       V::Verification},
      {"sogou", "another service's words", "<html>请输入验证码 unusual traffic</html>",
       V::WrongShape},
  });
}

}  // namespace
}  // namespace longtail
