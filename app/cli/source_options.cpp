#include "app/cli/source_options.h"

#include <algorithm>
#include <cstdio>

#include "app/cli/cli_args.h"
#include "harvest/sources/source_registry.h"
#include "text/ascii_case.h"

namespace longtail::cli {
namespace {

std::string KnownIds() {
  std::string ids;
  for (const Source& source : AllSources()) ids += (ids.empty() ? "" : ", ") + source.id;
  return ids;
}

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

// A proxy address libcurl takes: http, https, socks5 or socks5h with a host.
bool IsProxyUrl(const std::string& url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos || scheme + 3 >= url.size() || HasLineBreak(url)) return false;
  const std::string name = LowerAsciiLetters(url.substr(0, scheme));
  return name == "http" || name == "https" || name == "socks5" || name == "socks5h";
}

SourceOptionRead Bad(std::string& error, std::string why) {
  error = std::move(why);
  return SourceOptionRead::Bad;
}

}  // namespace

const char* const kSourceOptionsHelp =
    "  --sources ID[,ID...]     the sources to ask, one chain each; all, cn and world\n"
    "                           stand for a group (default baidu,baidu-related; with\n"
    "                           --suggest-host or --search-host soso,baidu-related;\n"
    "                           longtail-cli sources lists them)\n"
    "  --host ID=[http://|https://]HOST[:PORT]\n"
    "                           ask source ID there (no scheme: plain http)\n"
    "  --sources-file FILE      more source definitions (replacing those of the same id)\n"
    "  --user-agent UA          the User-Agent to send (default a current desktop\n"
    "                           browser's)\n"
    "  --proxy [ID=]URL         send the requests (of source ID) through this proxy:\n"
    "                           http://, https://, socks5:// or socks5h:// (default\n"
    "                           the proxy environment variables)\n";

int InstallSourcesFor(const std::vector<std::string>& args, const char* command) {
  SourceRegistry registry = SourceRegistry::Builtin();
  registry.AddFolder(UserSourcesFolder());
  for (const DefinitionProblem& problem : registry.Problems())
    std::fprintf(stderr, "%s: %s (left out)\n", command, problem.Text().c_str());
  int rc = 0;
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    bool missing = false;
    const auto file = OptionValue(args, i, "--sources-file", missing);
    if (!file) continue;
    if (missing || file->empty()) {
      std::fprintf(stderr, "%s: --sources-file needs a file\n", command);
      return 2;
    }
    const DefinitionFile read = ReadDefinitionFile(*file);
    for (const DefinitionProblem& problem : read.problems) {
      std::fprintf(stderr, "%s: %s\n", command, problem.Text().c_str());
      rc = 2;
    }
    registry.AddFile(read);
  }
  if (rc == 0) InstallSources(std::move(registry));
  return rc;
}

std::vector<std::string> SourcesOfList(const std::string& list, std::string& error) {
  std::vector<std::string> ids;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string word = list.substr(start, comma - start);
    const std::vector<std::string> named = SourceIdsOf(word);
    if (named.empty()) {
      error = "unknown source '" + word + "'; the sources are " + KnownIds() +
              ", and the groups all, cn and world";
      return {};
    }
    for (const std::string& id : named)
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    start = comma + 1;
  }
  return ids;
}

SourceOptionRead ReadSourceOption(const std::vector<std::string>& args, std::size_t& i,
                                  HarvestEndpoints& endpoints, bool& sourcesGiven,
                                  std::string& error) {
  bool missing = false;
  if (auto v = OptionValue(args, i, "--sources", missing)) {
    if (missing) return Bad(error, "missing value for --sources");
    std::vector<std::string> ids = SourcesOfList(*v, error);
    if (ids.empty()) return SourceOptionRead::Bad;
    endpoints.sources = std::move(ids);
    sourcesGiven = true;
  } else if (auto v = OptionValue(args, i, "--host", missing)) {
    const std::size_t eq = v->find('=');
    const std::string id = v->substr(0, eq);
    if (missing || eq == std::string::npos || !FindSource(id))
      return Bad(error, "--host needs ID=[http://|https://]HOST[:PORT] with a source ID");
    const std::string base = BaseAddress(v->substr(eq + 1));
    if (base.empty()) return Bad(error, "--host " + id + " needs [http://|https://]HOST[:PORT]");
    endpoints.bases[id] = base;
  } else if (auto v = OptionValue(args, i, "--sources-file", missing)) {
    // Read before the other options, by InstallSourcesFor.
  } else if (auto v = OptionValue(args, i, "--user-agent", missing)) {
    if (missing || v->empty() || HasLineBreak(*v))
      return Bad(error, "--user-agent needs one line of text");
    endpoints.userAgent = *v;
  } else if (auto v = OptionValue(args, i, "--proxy", missing)) {
    std::string id, url = *v;
    const std::size_t eq = v->find('=');
    if (eq != std::string::npos && v->find("://") > eq) {
      id = v->substr(0, eq);
      url = v->substr(eq + 1);
      if (!FindSource(id)) return Bad(error, "--proxy " + id + "=URL: no source is called " + id);
    }
    if (missing || !IsProxyUrl(url))
      return Bad(error, "--proxy needs [ID=]URL with http://, https://, socks5:// or socks5h://");
    endpoints.proxies[id] = url;
  } else {
    return SourceOptionRead::NotOurs;
  }
  return SourceOptionRead::Read;
}

}  // namespace longtail::cli
