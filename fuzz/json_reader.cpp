// Fuzzes the JSON readers: JSONP unwrapping, script literals, the JSON path language with
// its empty shapes, joined phrases, the OpenSearch fallback and the JSON block marks.
#include "fuzz/harvest_fuzz_sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  longtail::fuzz::ReadAsSource(0, body);
  longtail::fuzz::ReadAsSource(1, body);
  return 0;
}
