#include "harvest/files/keyword_file.h"

#include "text/cp936.h"

namespace longtail {

std::string KeywordListBytes(const std::vector<std::string>& phrases) {
  std::size_t total = 0;
  for (const std::string& phrase : phrases) total += phrase.size() + 2;
  std::string bytes;
  bytes.reserve(total);
  for (const std::string& phrase : phrases) {
    bytes += Utf8ToGb18030(phrase);
    bytes += "\r\n";
  }
  return bytes;
}

bool WriteKeywordListFile(const std::string& path, const std::vector<std::string>& phrases,
                          std::string& error) {
  return WriteFileAtomically(path, KeywordListBytes(phrases), error);
}

std::string JoinAutoSavePath(const std::string& directory, const std::string& fileName) {
  if (directory.empty()) return fileName;
  if (!directory.empty() && directory.back() == '/') return directory + fileName;
  return directory + "/" + fileName;
}

}  // namespace longtail
