// Each source's reader on answers written the way its service documents them: the usual
// answer, no phrases, one phrase, escapes and markup in the phrases, the answer in another
// wrapper, an answer of another shape and an answer cut off halfway.

#include <gtest/gtest.h>

#include <functional>

#include "harvest/sources/answer_reading.h"
#include "harvest/sources/source_registry.h"

namespace longtail {
namespace {

using Items = std::vector<std::string>;  // each written as the service writes a string
using Writer = std::function<std::string(const Items&)>;
using V = AnswerVerdict;

std::string Joined(const Items& items, const std::string& before, const std::string& after,
                   const std::string& between = ",") {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i ? between : "") + before + items[i] + after;
  return out;
}

// {<before>"key":"item"<after>},… for each item.
std::string Objects(const Items& items, const std::string& before, const std::string& key,
                    const std::string& after = "") {
  return Joined(items, "{" + before + "\"" + key + "\":\"", "\"" + after + "}");
}

std::string OpenSearch(const Items& items) {
  return "[\"x\",[" + Joined(items, "\"", "\"") + "]]";
}

// A results page as the service sends it, with `block` where its related searches stand.
std::string ResultsPage(const std::string& block) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>x</title></head><body>\n"
         "<div class=\"res-list\"><h3><a href=\"http://example.invalid/\">x 结果</a></h3></div>\n" +
         block + "\n<div id=\"page\"><a href=\"/s?pn=2\">下一页</a></div></body></html>\n";
}

struct Service {
  const char* id;
  Writer answer;   // the documented shape
  Writer wrapped;  // the same in another wrapper
  std::string wrong;
};

Writer InCallback(const char* open, Writer inner, const char* close = ");") {
  return [=](const Items& items) { return open + inner(items) + close; };
}

const std::vector<Service>& Services() {
  static const std::vector<Service> services = [] {
    std::vector<Service> s;
    const Writer sugrec = [](const Items& i) {
      return R"({"q":"x","p":false,"g":[)" + Objects(i, R"("type":"sug","sa":"s_1",)", "q") +
             R"(],"slid":"1","queryid":"0x1"})";
    };
    s.push_back({"baidu-sugrec", sugrec, InCallback("jQuery1102_1(", sugrec),
                 R"({"q":"x","g":{"q":"a"}})"});
    const Writer shenma = [](const Items& i) {
      return R"({"r":[)" + Objects(i, "", "w", R"(,"c":"")") + "]}";
    };
    s.push_back({"shenma", shenma, InCallback("sug_1(", shenma, ")"), R"({"r":[{"word":"a"}]})"});
    const Writer jd = [](const Items& i) {
      return "[" + Objects(i, "", "key", R"(,"qre":1)") + (i.empty() ? "" : ",") +
             R"({"version":"v2","logid":"17"}])";
    };
    s.push_back({"jd", jd, InCallback("jQuery5521(", jd), R"({"key":"a"})"});
    const Writer bili = [](const Items& i) {
      return R"({"code":0,"result":{"tag":[)" +
             Objects(i, "", "value", R"(,"term":"x","ref":1,"spid":4)") + R"(]},"stoken":"1"})";
    };
    s.push_back({"bilibili", bili, InCallback("cb(", bili), R"({"code":0,"result":{"tag":"a"}})"});
    const Writer yt = [](const Items& i) {
      return R"(["x",[)" + Joined(i, "[\"", "\",0,[512,433]]") + R"(],{"k":1,"q":"abc"}])";
    };
    s.push_back({"youtube", InCallback("window.google.ac.h(", yt, ")"), yt,
                 R"(window.google.ac.h({"x":["a"]}))"});
    s.push_back({"yandex", OpenSearch, InCallback("suggest.apply(", OpenSearch, ")"),
                 R"({"items":["a"]})"});
    const Writer amazon = [](const Items& i) {
      return R"({"alias":"aps","prefix":"x","suffix":null,"suggestions":[)" +
             Objects(i, R"("suggType":"KeywordSuggestion","type":"KEYWORD",)", "value",
                     R"(,"scopes":[{"type":"ALIAS","value":"electronics"}],"ghost":false)") +
             R"(],"responseId":"1","shuffled":false})";
    };
    s.push_back({"amazon", amazon, InCallback("cb(", amazon), R"({"suggestions":"a"})"});
    s.push_back({"ebay", OpenSearch,
                 [](const Items& i) {
                   return R"(vjo.darwin.domain.finding.autofill.AutoFill._do({"prefix":"x","res":)"
                          R"({"sug":[)" +
                          Joined(i, "\"", "\"") + R"(],"categories":[]}}))";
                 },
                 R"({"res":{"sug":"a"}})"});
    s.push_back({"brave", OpenSearch, InCallback("cb(", OpenSearch),
                 R"({"query":"x","results":[{"q":"a"}]})"});
    const Writer qwant = [](const Items& i) {
      return R"({"status":"success","data":{"items":[)" +
             Objects(i, "", "value", R"(,"suggestType":12)") +
             R"(],"special":[],"availableQwick":[]}})";
    };
    s.push_back({"qwant", qwant, InCallback("cb(", qwant),
                 R"({"status":"error","data":{"error_code":24}})"});
    s.push_back(
        {"ecosia", OpenSearch, InCallback("cb(", OpenSearch, ");"), R"({"suggestions":["a"]})"});
    const Writer yahoo = [](const Items& i) {
      return R"({"q":"x","l":{"gprid":"g1"},"r":[)" + Objects(i, "", "k", R"(,"m":6)") + "]}";
    };
    s.push_back({"yahoo", yahoo, InCallback("YAHOO.SA.apps[0].cb.sacb(", yahoo),
                 R"({"gossip":{"results":[{"key":"a"}]}})"});
    const Writer naver = [](const Items& i) {
      return R"({"query":["x"],"answer":[],"intend":[],"items":[[)" + Joined(i, "[\"", "\"]") +
             "]]}";
    };
    s.push_back({"naver", naver, InCallback("_jsonp_0(", naver), R"({"items":[["a","b"]]})"});
    // Seznam writes each suggestion in parts (the typed part, then the rest highlighted).
    const Writer seznam = [](const Items& i) {
      std::string out = R"({"result":[)";
      for (std::size_t k = 0; k < i.size(); ++k) {
        const std::size_t cut = i[k].find(' ') == std::string::npos ? 0 : i[k].find(' ');
        out += std::string(k ? "," : "") + R"({"itemType":"ItemType.TEXT","text":[{"text":")" +
               i[k].substr(0, cut) + R"("},{"text":")" + i[k].substr(cut) +
               R"(","highlight":true}]})";
      }
      return out + "]}";
    };
    s.push_back({"seznam", seznam, InCallback("cb(", seznam),
                 R"({"result":[{"itemType":"ItemType.TEXT","text":"a"}]})"});
    // 360: div#rs, a heading with a feedback link, then the phrases as th > a.
    s.push_back({"so360-related",
                 [](const Items& i) {
                   return ResultsPage(
                       "<div id=\"rs\"><h3 class=\"rs-title\">相关搜索<a href=\"/fb\">反馈</a>"
                       "</h3><table><tr>" +
                       Joined(i, "<th><a href=\"/s?q=1&src=related\">", "</a></th>", "") +
                       "</tr></table></div>");
                 },
                 [](const Items& i) {
                   return ResultsPage(
                       "<section class=\"side\">\r\n<div class=\"mod\" id=\"rs\" data-x=1>\r\n"
                       "<h3>相关搜索</h3>\r\n<div class=\"wrap\"><table>\r\n<tbody><tr>" +
                       Joined(i, "<th>\r\n<a\r\n data-v=1 href='/s?q=2'>", "</a></th>", "\r\n") +
                       "</tr></tbody></table></div></div></section>");
                 },
                 R"({"result":[]})"});
    // Sogou: table#hint_container, captioned, the phrases in its cells.
    s.push_back(
        {"sogou-related",
         [](const Items& i) {
           return ResultsPage("<table id=\"hint_container\"><caption>相关搜索</caption><tr>" +
                              Joined(i, "<td><p><a href=\"/web?query=1\">", "</a></p></td>", "") +
                              "</tr></table>");
         },
         [](const Items& i) {
           return ResultsPage(
               "<div class=\"hint-mid\" id=\"hint_container\"><h4>相关搜索</h4><ul>" +
               Joined(i, "<li><a href='/web?query=2' id=sq_1>", "</a></li>", "\n") + "</ul></div>");
         },
         R"(["x",["a"]])"});
    return s;
  }();
  return services;
}

bool IsPage(const Service& s) {
  return FindSource(s.id)->reader.format == AnswerReader::Format::Html;
}

struct Case {
  const char* what;
  std::string body;
  V verdict;
  std::vector<std::string> phrases;
};

std::vector<Case> CasesOf(const Service& s) {
  const std::string two = s.answer({"手机壳", "phone case"});
  // A JSON string's escapes, or a page's entities; markup inside a phrase is dropped.
  const Items marked = IsPage(s)
                           ? Items{"手机 &amp; <em>x</em>", "&#x4E2D;&lt;y&gt; &quot;z&quot;"}
                           : Items{"\\u624b\\u673a &amp; <b>x<\\/b>", "\\u4e2d&lt;y&gt; \\\"z\\\""};
  return {
      {"documented shape", two, V::Answered, {"手机壳", "phone case"}},
      {"no phrases", s.answer({}), V::Answered, {}},
      {"one phrase", s.answer({"单"}), V::Answered, {"单"}},
      {"escapes and entities", s.answer(marked), V::Answered, {"手机 & x", "中<y> \"z\""}},
      {"another wrapper", s.wrapped({"a b", "c"}), V::Answered, {"a b", "c"}},
      {"another shape", s.wrong, V::WrongShape, {}},
      {"cut off", two.substr(0, two.size() / 2), V::WrongShape, {}},
  };
}

TEST(SourceReaders, EachServiceShapeIsReadAndEveryOtherShapeRefused) {
  ASSERT_EQ(Services().size(), 16u);
  for (const Service& s : Services()) {
    const Source* source = FindSource(s.id);
    ASSERT_NE(source, nullptr) << s.id;
    for (const Case& c : CasesOf(s)) {
      const AnswerReading r = ReadAnswer(*source, c.body, "", "x");
      EXPECT_EQ(r.verdict, c.verdict) << s.id << ": " << c.what << "\n" << c.body;
      EXPECT_EQ(r.phrases, c.phrases) << s.id << ": " << c.what << "\n" << c.body;
    }
  }
}

}  // namespace
}  // namespace longtail
