#include "app/cli/seeds_file.h"

#include "app/cli/file_bytes.h"
#include "text/cp936.h"

namespace longtail::cli {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

SeedsFileResult ReadSeedsFile(const std::string& path, bool utf8, std::vector<std::string>& seeds) {
  std::string text;
  const FileBytesResult read = ReadFileBytes(path, kMaxSeedsFileBytes, text);
  if (read.exitCode == 2) return {2, read.error + "; split it into smaller seeds files"};
  if (read.exitCode != 0) return {read.exitCode, read.error};
  if (utf8 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::string> lines = SplitLines(text);
  if (utf8) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (!IsUtf8(lines[i]))
        return {2, path + " line " + std::to_string(i + 1) +
                       " is not UTF-8; if the file is in code page 936, add --seeds-encoding "
                       "cp936"};
  }
  for (std::string& line : lines) seeds.push_back(utf8 ? std::move(line) : Gb18030ToUtf8(line));
  return {};
}

}  // namespace longtail::cli
