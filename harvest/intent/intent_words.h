#pragma once
// The word lists the intent groups are found by. They are data: the built-in lists are a
// JSON file compiled into the program, and a user's file in the same format replaces or
// edits lists of it, by name.
//
// The format is one JSON object (comments allowed) whose keys are the word groups
// ("question", "buying", "comparison", "local") and "except". A list given as an array
// replaces that list; given as {"add": [...], "remove": [...]} it edits it. A word that
// starts with "^" counts only at the start of a phrase ("^can" finds "can dogs eat
// grapes", not "tin can"). The "except" list holds words inside which no group word
// counts ("和平" keeps 和 in "和平精英" from meaning a comparison).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harvest/intent/intent_group.h"

namespace longtail {

// The most bytes of words all lists together may hold: the classifier's table grows with
// them (a few hundred bytes a byte of words), and a marketer's lists are a few kilobytes.
inline constexpr std::size_t kMaxIntentWordBytes = 64u << 10;

struct IntentWords {
  std::array<std::vector<std::string>, kWordGroupCount> groups;  // by IntentGroup
  std::vector<std::string> except;

  const std::vector<std::string>& of(IntentGroup group) const {
    return groups[static_cast<std::size_t>(group)];
  }
};

// A word as it is matched: ASCII letters lowered, blanks (spaces, tabs, line ends, the
// ideographic space) made one space, none at either end. Empty for a blank word.
std::string NormalizedIntentWord(std::string_view word);

// Applies a file's text to `words`. On a fault returns false, leaves `words` as it was and
// sets `error` to "NAME line N: what is wrong" (or "NAME: ..." when the lists together
// grow past kMaxIntentWordBytes).
bool ApplyIntentFile(std::string_view text, const std::string& name, IntentWords& words,
                     std::string& error);

// The built-in lists.
const IntentWords& BuiltInIntentWords();

// The user's own lists file: intent.json in the longtail folder of $XDG_CONFIG_HOME (when
// it is set to an absolute path) or of ~/.config. Empty when neither can be known.
std::string UserIntentFilePath();

enum class IntentFileFault { None, Unreadable, Malformed };

struct IntentWordsLoad {
  IntentWords words;
  IntentFileFault fault = IntentFileFault::None;
  std::string error;  // names the file and, for a malformed one, the line
};

// The lists a command classifies with: the built-in ones, then the user's file when there
// is one, then `extraFile` (--intent-file) when it is not empty; a missing user file is
// no fault, a missing extra file is.
IntentWordsLoad LoadIntentWords(const std::string& extraFile);

}  // namespace longtail
