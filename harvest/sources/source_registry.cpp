#include "harvest/sources/source_registry.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <mutex>

#include "base/user_config.h"
#include "harvest/sources/builtin_sources.h"

namespace longtail {
namespace {

std::mutex installMutex;
// Every registry ever installed stays alive: chains and sessions hold pointers into them.
std::list<SourceRegistry>& Installed() {
  static std::list<SourceRegistry> installed{SourceRegistry::Builtin()};
  return installed;
}
std::atomic<const SourceRegistry*> current{nullptr};

}  // namespace

SourceRegistry SourceRegistry::Builtin() {
  SourceRegistry registry;
  for (const EmbeddedDefinitionFile& file : BuiltinDefinitionFiles())
    registry.AddFile(ReadDefinitions(file.text, "built-in " + std::string(file.name)));
  return registry;
}

void SourceRegistry::Add(Source source) {
  for (Source& known : sources_) {
    if (known.id == source.id) {
      known = std::move(source);
      return;
    }
  }
  sources_.push_back(std::move(source));
}

void SourceRegistry::AddFile(const DefinitionFile& file) {
  for (const Source& source : file.sources) Add(source);
  problems_.insert(problems_.end(), file.problems.begin(), file.problems.end());
}

void SourceRegistry::AddFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (dir.empty() || !fs::is_directory(dir, error)) return;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".json") files.push_back(it->path());
  if (error) problems_.push_back({dir, 0, "cannot be listed: " + error.message()});
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) AddFile(ReadDefinitionFile(file.string()));
}

const Source* SourceRegistry::Find(std::string_view id) const {
  for (const Source& source : sources_)
    if (source.id == id) return &source;
  return nullptr;
}

std::string UserSourcesFolder() {
  const std::string folder = UserConfigFolder();
  return folder.empty() ? folder : folder + "/sources.d";
}

void InstallSources(SourceRegistry registry) {
  std::lock_guard lock(installMutex);
  Installed().push_back(std::move(registry));
  current = &Installed().back();
}

const SourceRegistry& InstalledSources() {
  if (const SourceRegistry* registry = current.load()) return *registry;
  std::lock_guard lock(installMutex);
  if (!current.load()) current = &Installed().front();
  return *current.load();
}

const std::vector<Source>& AllSources() {
  return InstalledSources().All();
}

const Source* FindSource(std::string_view id) {
  return InstalledSources().Find(id);
}

const Source& ClassicSuggestSource() {
  return *FindSource("soso");
}

const Source& ClassicRelatedSource() {
  return *FindSource("baidu-related");
}

std::vector<std::string> SourceIdsOf(std::string_view word) {
  std::vector<std::string> ids;
  const bool all = word == "all", cn = word == "cn", world = word == "world";
  for (const Source& source : AllSources()) {
    if (all || cn || world) {
      if (source.closed) continue;
      if (all || (cn && source.group == SourceGroup::China) ||
          (world && source.group == SourceGroup::World))
        ids.push_back(source.id);
    } else if (source.id == word) {
      ids.push_back(source.id);
    }
  }
  return ids;
}

}  // namespace longtail
