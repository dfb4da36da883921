#pragma once
// How wide text is on a terminal, in columns: Chinese characters take two, combining marks
// none. The widths are glibc's for Unicode (its C.UTF-8 locale), whatever the locale the
// tool runs in.

#include <cstddef>
#include <string>
#include <string_view>

namespace longtail::cli {

// The columns the UTF-8 text takes (a malformed byte counts one).
std::size_t DisplayWidth(std::string_view utf8);

// The text when it fits in `columns`; otherwise its longest start that fits with "..."
// after it, cut between characters (just dots when not even one character fits).
std::string FitColumns(std::string_view utf8, std::size_t columns);

// The width of the terminal on `fd`; 0 when it is none or does not say.
std::size_t TerminalColumns(int fd);

}  // namespace longtail::cli
