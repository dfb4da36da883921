#pragma once
// Keeps a list file from being replaced unnoticed by a much shorter list (a filter or a
// delete in the window, then the next auto-save): before a file is replaced by a list of
// fewer than half its phrases, it is kept beside itself as "<path>.1". A copy already there
// moves to ".2" (and so on up), so no earlier copy is lost either.

#include <cstddef>
#include <cstdint>
#include <string>

namespace longtail {

// Lines in the file at `path` (its LF bytes); 0 when it cannot be read.
std::size_t CountFileLines(const std::string& path);

class ShrinkGuard {
 public:
  // Call before replacing `path` with a list of `newCount` phrases. False, with `error`
  // saying why, when the previous file had to be kept and could not be: then it must not
  // be replaced.
  bool BeforeReplacing(const std::string& path, std::size_t newCount, std::string& error);
  // Call once `path` holds `count` phrases, so the next call need not count them again.
  void Written(const std::string& path, std::size_t count);

 private:
  // Phrases in the file at `path`: remembered when this guard wrote it and it has not
  // changed since, counted otherwise.
  std::size_t PhrasesIn(const std::string& path) const;

  struct Known {
    std::string path;
    std::uint64_t size = 0;
    std::int64_t changed = 0;  // time of the last change, in nanoseconds
    std::size_t count = 0;
  };
  Known known_;
};

}  // namespace longtail
