#pragma once
// The definitions of the built-in sources, as the files in harvest/sources/builtin/ hold
// them; the build embeds the files (in the order of their names) into the program.

#include <string_view>
#include <vector>

namespace longtail {

struct EmbeddedDefinitionFile {
  std::string_view name;  // "03-baidu.json"
  std::string_view text;
};

const std::vector<EmbeddedDefinitionFile>& BuiltinDefinitionFiles();

}  // namespace longtail
