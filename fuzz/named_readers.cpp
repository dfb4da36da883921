// Fuzzes the named readers of the formats that are not JSON: the classic bracketed list of
// escaped strings and Baidu's script object with bare keys.
#include "fuzz/harvest_fuzz_sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  longtail::fuzz::ReadAsSource(3, body);
  longtail::fuzz::ReadAsSource(4, body);
  return 0;
}
