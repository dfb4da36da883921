// The answer readers alone (no admission): a 1.3 MB results page in code page 936 whose
// related-searches block sits at the end, after a long run of results, and a 100-item JSONP
// suggestion answer.

#include <benchmark/benchmark.h>

#include "harvest/sources/source_registry.h"
#include "text/cp936.h"

namespace {

using namespace longtail;

// A results page of the classic layout, padded with result snippets to 1.3 MB.
std::string ResultsPage13M() {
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
  page +=
      "<div style=\"background-color:#eff2fa;clear:both\"><table cellpadding=\"0\"><tr><th "
      "rowspan=\"2\" class=\"f14\">相关搜索</th><td><table border=\"0\" cellpadding=\"0\" "
      "cellspacing=\"0\"><tr><td nowrap class=\"f14\">";
  for (int i = 0; i < 10; ++i) {
    if (i)
      page +=
          i % 5 == 0 ? "</td></tr><tr><td nowrap class=\"f14\">" : "</td><td nowrap class=\"f14\">";
    page += "<a href=\"s?wd=x" + std::to_string(i) + "\">手机相关" + std::to_string(i) + "</a>";
  }
  page += "</td></tr></table></td></tr><tr><td></td></tr></table></div></body></html>\n";
  return Utf8ToGb18030(page);
}

std::string Jsonp100() {
  std::string body = "window.baidu.sug({q:\"手机\",p:false,s:[";
  for (int i = 0; i < 100; ++i)
    body += (i ? ",\"" : "\"") + std::string("手机推荐") + std::to_string(i) + "\"";
  body += "]});";
  return Utf8ToGb18030(body);
}

void RunReader(benchmark::State& state, const char* id, const std::string& body) {
  const Source& source = *FindSource(id);
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    source.read(body, [&](std::string) { ++found; });
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
  state.counters["phrases"] = static_cast<double>(found);
}

void BM_ReadResultsPage13M(benchmark::State& state) {
  RunReader(state, "baidu-related", ResultsPage13M());
}
BENCHMARK(BM_ReadResultsPage13M)->Unit(benchmark::kMillisecond);

void BM_ReadJsonp100(benchmark::State& state) {
  RunReader(state, "baidu", Jsonp100());
}
BENCHMARK(BM_ReadJsonp100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
