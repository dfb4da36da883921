#include "app/cli/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace longtail::cli {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

FileBytesResult ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return {1, "cannot read " + path + ": " + std::strerror(errno)};
  // Read one byte past the limit, so that a pipe or a growing file is caught too.
  char buffer[1 << 16];
  while (bytes.size() <= maxBytes) {
    std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
    bytes.append(buffer, n);
    if (n < sizeof buffer) break;
  }
  if (std::ferror(file.get())) return {1, "cannot read " + path + ": " + std::strerror(errno)};
  if (bytes.size() > maxBytes)
    return {2, path + " is larger than " + std::to_string(maxBytes >> 20) + " MB"};
  return {};
}

}  // namespace longtail::cli
