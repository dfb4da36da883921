#pragma once
// The keyword list text file written by export and auto-save: the phrases in list order,
// each followed by CR LF, in code page 936 (as GB18030, so characters code page 936 lacks
// keep a four-byte code), with no byte-order mark; an empty list gives a file of 0 bytes.

#include <string>
#include <vector>

#include "harvest/files/atomic_file.h"

namespace longtail {

// The whole content of a keyword list file for `phrases` (UTF-8).
std::string KeywordListBytes(const std::vector<std::string>& phrases);

// Writes `phrases` to `path` in the keyword list format, atomically.
bool WriteKeywordListFile(const std::string& path, const std::vector<std::string>& phrases,
                          std::string& error);

// The auto-save path: the directory, one separator unless it already ends with one, and
// the file name as typed.
std::string JoinAutoSavePath(const std::string& directory, const std::string& fileName);

}  // namespace longtail
