// Fuzzes the results-page reader: charset detection (Content-Type, <meta>, UTF-8, GB18030),
// libxml2's HTML parser, the XPath rules with JSON in comments, and the page's block marks.
#include "fuzz/harvest_fuzz_sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  longtail::fuzz::ReadAsSource(2, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
