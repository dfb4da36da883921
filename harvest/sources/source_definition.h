#pragma once
// Source definitions as files: one JSON object per source, or a list of them (comments
// are allowed). The fields (README, "Source definitions", has the whole format):
//
//   id          letters, digits, "-", "_" and "."; a definition with a known id replaces it
//   name        {"zh": "…", "en": "…"} (or one string for both)
//   group       "cn" or "world"
//   kind        "suggest" or "related"
//   url         http(s) request with "{phrase}" where the encoded phrase goes
//   encoding    "utf8" (default) or "cp936"
//   headers     {"Name": "value", …} sent beside the common identity
//   read        a JSON path "$…", a list of them, {"json": …, "join": "$…"},
//               {"xpath": ["…", {"xpath": "…", "json": "$…"}, …]}, or a named reader:
//               "classic-suggest", "baidu-sug"
//   empty_ok    JSON paths whose absence means "answered, no phrases"; "no-block"
//   blocked     {"redirect": […], "title": […], "element": [XPath…],
//                "short_page": {"max_bytes": N, "markers": […]}, "json": {"$…": "value"}}
//   pacing_ms   least interval between two requests on a real host (default 1000)
//   closed      true when the service no longer answers
//
// Every mistake is reported with its file and line; a definition with a mistake is left
// out, the file's other definitions are kept.

#include <string>
#include <string_view>
#include <vector>

#include "harvest/sources/source.h"

namespace longtail {

struct DefinitionProblem {
  std::string file;
  int line = 0;
  std::string message;
  // "file:line: message"
  std::string Text() const;
};

struct DefinitionFile {
  std::vector<Source> sources;  // the definitions without mistakes, in file order
  std::vector<DefinitionProblem> problems;
};

// Reads the definitions in `text`; `file` names it in the problems.
DefinitionFile ReadDefinitions(std::string_view text, const std::string& file);
// Reads the file at `path`; a file that cannot be read is one problem.
DefinitionFile ReadDefinitionFile(const std::string& path);

}  // namespace longtail
