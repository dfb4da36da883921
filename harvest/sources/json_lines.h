#pragma once
// Where each value of a JSON text starts, by line, so that a mistake found in the parsed
// value can be reported at its line.

#include <map>
#include <string>
#include <string_view>

namespace longtail {

// The 1-based line on which each value starts, by its JSON pointer ("" for the whole
// text, "/0/read" for a member of the first element). `text` must be valid JSON.
std::map<std::string, int> JsonValueLines(std::string_view text);

// The 1-based line of the byte at `offset`.
int LineOfOffset(std::string_view text, std::size_t offset);

}  // namespace longtail
