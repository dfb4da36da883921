#include "harvest/files/shrink_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "harvest/files/atomic_file.h"

namespace longtail {
namespace {

bool StatFile(const std::string& path, struct stat& st) {
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::int64_t ChangedAt(const struct stat& st) {
  return std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

std::string Numbered(const std::string& path, int number) {
  return path + "." + std::to_string(number);
}

// Moves "<path>.1", "<path>.2", … one number up, then keeps the file at `path` as
// "<path>.1": by a second link where the file system has them, by a copy otherwise.
bool KeepBeside(const std::string& path, std::string& error) {
  int top = 0;
  while (std::filesystem::exists(Numbered(path, top + 1))) ++top;
  for (int n = top; n >= 1; --n) {
    if (::rename(Numbered(path, n).c_str(), Numbered(path, n + 1).c_str()) != 0) {
      error = CannotCreateFile(Numbered(path, n + 1), errno);
      return false;
    }
  }
  const std::string kept = Numbered(path, 1);
  if (::link(path.c_str(), kept.c_str()) == 0) return true;
  std::error_code ec;
  if (std::filesystem::copy_file(path, kept, ec)) return true;
  error = CannotCreateFile(kept, ec ? ec.value() : errno);
  std::filesystem::remove(kept, ec);
  return false;
}

}  // namespace

std::size_t CountFileLines(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  std::vector<char> buffer(std::size_t(1) << 16);
  std::size_t lines = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    lines += static_cast<std::size_t>(std::count(buffer.data(), buffer.data() + n, '\n'));
  }
  ::close(fd);
  return lines;
}

std::size_t ShrinkGuard::PhrasesIn(const std::string& path) const {
  struct stat st {};
  if (!StatFile(path, st)) return 0;
  if (path == known_.path && std::uint64_t(st.st_size) == known_.size &&
      ChangedAt(st) == known_.changed)
    return known_.count;
  return CountFileLines(path);
}

bool ShrinkGuard::BeforeReplacing(const std::string& path, std::size_t newCount,
                                  std::string& error) {
  const std::size_t previous = PhrasesIn(path);
  if (newCount * 2 >= previous) return true;
  if (KeepBeside(path, error)) return true;
  error += " The previous file, of " + std::to_string(previous) +
           " phrases, is kept and not replaced by " + std::to_string(newCount) + ".";
  return false;
}

void ShrinkGuard::Written(const std::string& path, std::size_t count) {
  struct stat st {};
  if (!StatFile(path, st)) {
    known_ = {};
    return;
  }
  known_ = {path, std::uint64_t(st.st_size), ChangedAt(st), count};
}

}  // namespace longtail
