#include "harvest/demo/source_answers.h"

#include <nlohmann/json.hpp>

#include "harvest/sources/phrase_text.h"
#include "text/cp936.h"

namespace longtail::demo {
namespace {

using nlohmann::json;

// Some services escape everything outside ASCII as \uXXXX, some send the characters; the
// demo does both so that both paths of the readers are exercised. A query that is not
// UTF-8 must not make the answer throw.
std::string Dumped(const json& value, bool asciiOnly) {
  return value.dump(-1, ' ', asciiOnly, json::error_handler_t::replace);
}

// ["query",["…","…"]], the OpenSearch suggestion answer.
std::string QueryAndList(std::string_view query, const std::vector<std::string>& phrases,
                         bool asciiOnly) {
  return Dumped(json::array({std::string(query), phrases}), asciiOnly);
}

}  // namespace

std::string SourceAnswer(const Source& source, std::string_view query,
                         const std::vector<std::string>& phrases) {
  const std::string_view id = source.id;
  const std::string q(query);
  if (id == "baidu") {
    // The keys are bare, as in the script the real service sends.
    std::string body =
        "window.baidu.sug({q:" + Dumped(q, false) + ",p:false,s:" + Dumped(phrases, false) + "});";
    return Utf8ToGb18030(body);
  }
  if (id == "google") {
    json answer = json::array({q, phrases, json::array(), json::object()});
    answer[3]["google:suggesttype"] = std::vector<std::string>(phrases.size(), "QUERY");
    return Dumped(answer, false);
  }
  if (id == "bing") return QueryAndList(query, phrases, false);
  if (id == "duckduckgo") return QueryAndList(query, phrases, true);
  if (id == "so360") {
    json answer = {{"query", q}, {"result", json::array()}, {"version", "2.0"}};
    for (const std::string& phrase : phrases) answer["result"].push_back({{"word", phrase}});
    return Dumped(answer, true);
  }
  if (id == "sogou") {
    json answer = json::array({q, phrases, std::vector<std::string>(phrases.size(), "0;0;0;0")});
    return Utf8ToGb18030("window.sogou.sug(" + Dumped(answer, false) + ",-1);");
  }
  if (id == "baidu-sugrec") {
    // Without suggestions the service leaves "g" out.
    json answer = {{"q", q}, {"p", false}};
    for (std::size_t i = 0; i < phrases.size(); ++i)
      answer["g"].push_back(
          {{"type", "sug"}, {"sa", "s_" + std::to_string(i + 1)}, {"q", phrases[i]}});
    answer["slid"] = "133315791788217";
    answer["queryid"] = "0x77940006998b9";
    return Dumped(answer, false);
  }
  if (id == "jd") {
    // The last object is the answer's metadata, not a suggestion.
    json answer = json::array();
    for (std::size_t i = 0; i < phrases.size(); ++i)
      answer.push_back({{"key", phrases[i]}, {"qre", 100 + i}});
    answer.push_back({{"version", "v2"}, {"logid", "1765612800"}});
    return Dumped(answer, true);
  }
  if (id == "youtube") {
    json items = json::array();
    for (const std::string& phrase : phrases)
      items.push_back(json::array({phrase, 0, json::array({512, 433})}));
    const json answer = json::array({q, items, {{"k", 1}, {"q", "a1b2c3"}}});
    return "window.google.ac.h(" + Dumped(answer, false) + ")";
  }
  if (id == "taobao") {
    json answer = {{"result", json::array()}};
    for (std::size_t i = 0; i < phrases.size(); ++i)
      answer["result"].push_back({phrases[i], std::to_string(90000 - i * 731)});
    return Dumped(answer, false);
  }
  return ShapedAnswer(source, query, phrases);
}

std::string ShapedAnswer(const Source& source, std::string_view query,
                         const std::vector<std::string>& phrases) {
  const AnswerReader& reader = source.reader;
  if (reader.format != AnswerReader::Format::Json || reader.paths.empty())
    return QueryAndList(query, phrases, false);
  std::vector<json> leaves;
  for (const std::string& phrase : phrases)
    leaves.push_back(reader.join ? reader.join->Shape({phrase}, json()) : json(phrase));
  const std::string body = Dumped(reader.paths.front().Shape(leaves, std::string(query)), false);
  return source.encoding == TextEncoding::CodePage936 ? Utf8ToGb18030(body) : body;
}

namespace {

// A link to each phrase between `open` and `close`, `perRow` of them to a table row.
std::string LinkRows(const std::vector<std::string>& phrases, const std::string& path,
                     const char* open, const char* close, std::size_t perRow) {
  std::string rows = "<tr>";
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    if (i > 0 && i % perRow == 0) rows += "</tr>\n<tr>";
    rows += std::string(open) + "<a href=\"" + path +
            EncodeQueryValue(phrases[i], TextEncoding::Utf8) + "\">" + EscapeHtmlText(phrases[i]) +
            "</a>" + close;
  }
  return rows + "</tr>";
}

std::string So360Block(const std::vector<std::string>& phrases) {
  return "<div id=\"rs\" class=\"mod-rs\"><h3 class=\"title\">相关搜索<a href=\"/feedback\" "
         "class=\"fb\">反馈</a></h3><table>\n" +
         LinkRows(phrases, "/s?src=related&amp;q=", "<th>", "</th>", 5) + "\n</table></div>\n";
}

std::string SogouBlock(const std::vector<std::string>& phrases) {
  return "<div class=\"hint-mid\"><table id=\"hint_container\"><caption>相关搜索</caption>"
         "<tbody>\n" +
         LinkRows(phrases, "/web?ie=utf8&amp;query=", "<td><p>", "</p></td>", 5) +
         "\n</tbody></table></div>\n";
}

}  // namespace

std::string RelatedPage(const Source& source, std::string_view query,
                        const std::vector<std::string>& phrases) {
  const std::string q = EscapeHtmlText(std::string(query));
  std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + q +
                     "</title></head><body>\n";
  for (int i = 1; i <= 3; ++i)
    page += "<div class=\"res\"><h3><a href=\"http://example.invalid/" + std::to_string(i) + "\">" +
            q + " - 演示结果 " + std::to_string(i) +
            "</a></h3><p>这是一条演示用的搜索结果摘要。</p></div>\n";
  if (!phrases.empty()) {
    const bool so360 = source.id == "so360-related", sogou = source.id == "sogou-related";
    if (!sogou) page += So360Block(phrases);
    if (!so360) page += SogouBlock(phrases);
  }
  return page + "</body></html>\n";
}

std::string SourceAnswerType(const Source& source) {
  if (source.reader.format == AnswerReader::Format::Html) return "text/html; charset=utf-8";
  if (source.encoding == TextEncoding::CodePage936) return "text/javascript; charset=gbk";
  return "application/json; charset=utf-8";
}

}  // namespace longtail::demo
