#pragma once
// Every source the program knows: the built-in definitions first (the classic pair
// "soso", "baidu-related" in front), then the user's, each replacing a source of the same
// id in its place or joining at the end.
//
// The program installs the registry it runs with once at start, before any run: the
// built-ins alone until then. Sources of an installed registry stay valid for the
// program's life.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harvest/sources/source.h"
#include "harvest/sources/source_definition.h"

namespace longtail {

class SourceRegistry {
 public:
  // The built-in sources.
  static SourceRegistry Builtin();

  // Adds `source`, replacing one of the same id.
  void Add(Source source);
  // Adds the definitions of a file, keeping its problems.
  void AddFile(const DefinitionFile& file);
  // Adds every *.json file of `dir` in the order of their names; a missing folder adds
  // nothing.
  void AddFolder(const std::string& dir);

  const std::vector<Source>& All() const { return sources_; }
  const Source* Find(std::string_view id) const;
  // The mistakes of the files added; their faulty definitions were left out.
  const std::vector<DefinitionProblem>& Problems() const { return problems_; }

 private:
  std::vector<Source> sources_;
  std::vector<DefinitionProblem> problems_;
};

// Where the user's definitions live: sources.d in the user's longtail folder
// (base/user_config.h); "" when there is none.
std::string UserSourcesFolder();

// Makes `registry` the one every lookup below uses. Call before any run starts.
void InstallSources(SourceRegistry registry);
// The registry in use.
const SourceRegistry& InstalledSources();

// Every source, in registry order.
const std::vector<Source>& AllSources();
// The source called `id`, or nullptr.
const Source* FindSource(std::string_view id);
// The classic pair's sources.
const Source& ClassicSuggestSource();
const Source& ClassicRelatedSource();

// The ids a --sources word stands for: "all", "cn", "world" (closed sources left out of
// the groups) or one id; empty when it is none of these.
std::vector<std::string> SourceIdsOf(std::string_view word);

}  // namespace longtail
