#pragma once
// The source options of longtail-cli: which definitions are known (the built-ins, the
// user's sources.d, --sources-file), which sources a harvest asks (--sources), where they
// live (--host) and how the requests introduce themselves (--user-agent, --proxy).

#include <string>
#include <vector>

#include "harvest/run/harvest_run.h"

namespace longtail::cli {

// Installs the registry the command works with: the built-in definitions, the user's
// sources.d (a mistake there is a warning on stderr; that definition is left out), then
// every --sources-file in `args` (a mistake there fails). Returns 0, or the exit code with
// the reason written to stderr under `command`'s name.
int InstallSourcesFor(const std::vector<std::string>& args, const char* command);

enum class SourceOptionRead { NotOurs, Read, Bad };

// Reads the source option at args[i] (the registry installed), advancing i past its value:
// --sources ID|all|cn|world[,...], --host ID=URL, --sources-file FILE (already installed),
// --user-agent UA, --proxy [ID=]URL. Bad sets `error`.
SourceOptionRead ReadSourceOption(const std::vector<std::string>& args, std::size_t& i,
                                  HarvestEndpoints& endpoints, bool& sourcesGiven,
                                  std::string& error);

// The ids a --sources value stands for, in order and without repeats; empty with `error`
// when a word is neither an id nor a group.
std::vector<std::string> SourcesOfList(const std::string& list, std::string& error);

// The help lines of the options above.
extern const char* const kSourceOptionsHelp;

}  // namespace longtail::cli
