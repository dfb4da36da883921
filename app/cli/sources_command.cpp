// longtail-cli sources: one line per source the harvest can ask,
// ID<TAB>KIND<TAB>DEFAULT-URL<TAB>ENCODING<TAB>GROUP<TAB>NAME; `sources --check FILE`
// says what is wrong in a definition file, by line.

#include <cstdio>
#include <cstdlib>

#include "app/cli/cli_args.h"
#include "app/cli/command_registry.h"
#include "app/cli/source_options.h"
#include "app/cli/terminal_text.h"
#include "harvest/run/status_texts.h"
#include "harvest/sources/source_registry.h"

namespace longtail::cli {
namespace {

constexpr const char* kClosedMark = " [closed]";

int Usage(const char* why) {
  std::fprintf(stderr, "sources: %s\n", why);
  return 2;
}

int Check(const std::string& file) {
  const DefinitionFile read = ReadDefinitionFile(file);
  for (const DefinitionProblem& problem : read.problems)
    WriteLine(stdout, TerminalSafe(problem.Text()));
  if (read.problems.empty()) {
    std::string ids;
    for (const Source& source : read.sources) ids += (ids.empty() ? "" : ", ") + source.id;
    WriteLine(stdout, TerminalSafe(file + ": no mistakes (" + ids + ")"));
  }
  if (std::fflush(stdout) != 0) return 1;
  return read.problems.empty() ? 0 : 1;
}

int RunSources(const std::vector<std::string>& args) {
  std::string check;
  for (std::size_t i = 0; i < args.size(); ++i) {
    bool missing = false;
    if (auto v = OptionValue(args, i, "--check", missing)) {
      if (missing || v->empty()) return Usage("--check needs a definition file");
      check = *v;
    } else if (auto v = OptionValue(args, i, "--sources-file", missing)) {
      if (missing) return Usage("--sources-file needs a file");
    } else {
      return Usage(("unknown argument '" + args[i] + "'").c_str());
    }
  }
  if (!check.empty()) return Check(check);
  if (int rc = InstallSourcesFor(args, "sources")) return rc;
  const char* lang = std::getenv("LANG");
  const bool english = status::LanguageOfLocale(lang ? lang : "") == status::Language::English;
  for (const Source& source : AllSources()) {
    std::string name = source.Name(english);
    if (source.closed) name += kClosedMark;
    // Each field is made safe alone: the tabs between them stay.
    const std::string fields[] = {source.id,
                                  KindName(source.kind),
                                  source.RequestUrl(source.DefaultBase(), ""),
                                  EncodingName(source.encoding),
                                  GroupName(source.group),
                                  name};
    std::string line;
    for (const std::string& field : fields) {
      if (!line.empty()) line += '\t';
      line += TerminalSafe(field);
    }
    WriteLine(stdout, line);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace
}  // namespace longtail::cli

LONGTAIL_CLI_COMMAND(sources, "sources", "sources [--sources-file FILE] [--check FILE]",
                     longtail::cli::RunSources,
                     "Lists the sources harvest --sources can pick, one a line:\n"
                     "ID, KIND (suggest, or related: asked only with --broad), the default\n"
                     "request address (the phrase goes where it is empty), the encoding the\n"
                     "phrase is sent in (cp936 or utf8), the GROUP (cn or world) and the\n"
                     "NAME (in the locale's language; \" [closed]\" after a service that no\n"
                     "longer answers). The built-in sources come first, then those of\n"
                     "~/.config/longtail/sources.d/*.json and --sources-file.\n\n"
                     "  --check FILE   say what is wrong in a definition file, by line\n"
                     "                 (exit 1 when anything is)\n");
