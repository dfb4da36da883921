// The answer readers alone (no admission): a 1.3 MB results page in code page 936 whose
// related-searches block sits at the end, after a long run of results (the classic table,
// and Baidu's current block), and a 100-item JSONP suggestion answer. Each is read whole:
// charset, block marks, parse, phrases cleaned.

#include <benchmark/benchmark.h>

#include "harvest/sources/answer_reading.h"
#include "harvest/sources/source_registry.h"
#include "text/cp936.h"

namespace {

using namespace longtail;

// Result snippets up to 1.3 MB, then `block`.
std::string ResultsPage13M(const std::string& block) {
  std::string page =
      "<!DOCTYPE html><html><head><meta http-equiv=\"content-type\" content=\"text/html;"
      "charset=gb2312\"><title>手机_百度搜索</title></head><body>\n";
  for (int i = 0; page.size() < 1300 * 1024; ++i)
    page += "<table cellpadding=\"0\" cellspacing=\"0\" class=\"result\" id=\"" +
            std::to_string(i) + "\"><tr><td class=f><a href=\"http://example.invalid/" +
            std::to_string(i) +
            "\" target=\"_blank\"><font size=\"3\">手机 - 结果</font></a><br><font size=-1>"
            "这是一段搜索结果的摘要，说明了这个网页的内容和它与查询的关系。</font></td></tr>"
            "</table><br>\n";
  return Utf8ToGb18030(page + block + "</body></html>\n");
}

// The classic table of related searches.
std::string ClassicBlock() {
  std::string block =
      "<div style=\"background-color:#eff2fa;clear:both\"><table cellpadding=\"0\"><tr><th "
      "rowspan=\"2\" class=\"f14\">相关搜索</th><td><table border=\"0\" cellpadding=\"0\" "
      "cellspacing=\"0\"><tr><td nowrap class=\"f14\">";
  for (int i = 0; i < 10; ++i) {
    if (i)
      block +=
          i % 5 == 0 ? "</td></tr><tr><td nowrap class=\"f14\">" : "</td><td nowrap class=\"f14\">";
    block += "<a href=\"s?wd=x" + std::to_string(i) + "\">手机相关" + std::to_string(i) + "</a>";
  }
  return block + "</td></tr></table></td></tr><tr><td></td></tr></table></div>";
}

// Baidu's current block: link titles in a table, the same words in a data comment.
std::string CurrentBlock() {
  std::string data, cells;
  for (int i = 0; i < 10; ++i) {
    const std::string word = "手机相关" + std::to_string(i);
    data += std::string(i ? "," : "") + "[{\"word\":\"" + word + "\"}]";
    cells += "<td><a title=\"" + word + "\" href=\"/s?wd=x\"><span>" + word + "</span></a></td>";
  }
  return "<div id=\"rs_new\"><!--s-data:{\"newList\":[" + data + "]}--><div><table><tr>" + cells +
         "</tr></table></div></div>";
}

std::string Jsonp100() {
  std::string body = "window.baidu.sug({q:\"手机\",p:false,s:[";
  for (int i = 0; i < 100; ++i)
    body += (i ? ",\"" : "\"") + std::string("手机推荐") + std::to_string(i) + "\"";
  body += "]});";
  return Utf8ToGb18030(body);
}

void RunReader(benchmark::State& state, const char* id, const std::string& body,
               const char* contentType) {
  const Source& source = *FindSource(id);
  std::size_t found = 0;
  for (auto _ : state) found = ReadAnswer(source, body, contentType, "手机").phrases.size();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
  state.counters["phrases"] = static_cast<double>(found);
}

void BM_ReadResultsPage13M(benchmark::State& state) {
  RunReader(state, "baidu-related", ResultsPage13M(ClassicBlock()), "text/html; charset=gb2312");
}
BENCHMARK(BM_ReadResultsPage13M)->Unit(benchmark::kMillisecond);

void BM_ReadCurrentResultsPage13M(benchmark::State& state) {
  RunReader(state, "baidu-related", ResultsPage13M(CurrentBlock()), "text/html; charset=gb2312");
}
BENCHMARK(BM_ReadCurrentResultsPage13M)->Unit(benchmark::kMillisecond);

void BM_ReadJsonp100(benchmark::State& state) {
  RunReader(state, "baidu", Jsonp100(), "text/javascript; charset=gbk");
}
BENCHMARK(BM_ReadJsonp100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
