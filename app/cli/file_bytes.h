#pragma once
// Reading a whole input file of longtail-cli, with a bound so that a huge file, a device
// or a pipe that never ends is refused instead of filling the memory.

#include <cstddef>
#include <string>

namespace longtail::cli {

struct FileBytesResult {
  int exitCode = 0;   // 0 on success, 1 when the file cannot be read, 2 when it is too large
  std::string error;  // names the file
};

// Replaces `bytes` with the file's content, at most `maxBytes` of it.
FileBytesResult ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes);

}  // namespace longtail::cli
