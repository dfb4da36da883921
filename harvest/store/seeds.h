#pragma once
// The seeds a run starts from, as the memo lines (or the command line and a seeds file)
// give them: trimmed, empty ones dropped, and each phrase once by the list's own rule
// (ASCII letter case ignored).

#include <string>
#include <string_view>
#include <vector>

namespace longtail {

// `line` without the spaces around it: ASCII spaces and control characters, and the
// spaces pasted text brings along (no-break, full-width, zero-width, the byte-order mark).
std::string_view TrimSeed(std::string_view line);

// The seeds of `lines`, in order: trimmed, without empty ones, and without a line that
// equals an earlier one ignoring ASCII letter case. Letter case is kept.
std::vector<std::string> CleanSeeds(const std::vector<std::string>& lines);

}  // namespace longtail
