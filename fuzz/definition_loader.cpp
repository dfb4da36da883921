// Fuzzes the source definition loader: any text gives definitions or problems with lines,
// never a crash, and every definition it keeps builds a request for a phrase.
#include <cstdlib>

#include "harvest/sources/source_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const longtail::DefinitionFile file = longtail::ReadDefinitions(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  for (const longtail::Source& source : file.sources) {
    if (source.id.empty() || source.url.find(longtail::kPhraseMark) == std::string::npos)
      std::abort();
    (void)source.RequestUrl(source.DefaultBase(), "手机 qq");
  }
  for (const longtail::DefinitionProblem& problem : file.problems)
    if (problem.message.empty()) std::abort();
  return 0;
}
