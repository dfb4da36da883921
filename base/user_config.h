#pragma once
// Where the user's own files for the program live: the longtail folder of
// $XDG_CONFIG_HOME (when it is set to an absolute path) or of ~/.config.

#include <cstdlib>
#include <string>

namespace longtail {

// "" when neither variable can tell.
inline std::string UserConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/longtail";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.config/longtail";
  return "";
}

}  // namespace longtail
