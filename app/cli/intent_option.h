#pragma once
// --intent GROUPS and --intent-file F of longtail-cli harvest: the intent groups whose
// phrases the written list keeps, and the word lists that choice and the intent column of
// csv, jsonl and xlsx are found by. The run itself asks about every phrase it finds; only
// what is written is chosen.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harvest/intent/intent_classifier.h"

namespace longtail::cli {

struct IntentChoice {
  std::optional<IntentGroups> keep;              // --intent; none: every phrase is written
  std::string file;                              // --intent-file
  std::unique_ptr<IntentClassifier> classifier;  // set by LoadIntentLists
};

// Takes args[i] when it is --intent or --intent-file (with its value, advancing i).
// Nothing when it is neither; else 0, or 2 after saying what is wrong.
std::optional<int> ReadIntentOption(const std::vector<std::string>& args, std::size_t& i,
                                    IntentChoice& choice);

// Loads the built-in lists, the user's intent.json and --intent-file when the output
// needs them (`columns`: a format with the intent column) or a choice or a file was
// given, before the run starts. 0, or 1 (unreadable) or 2 (malformed) after saying why.
int LoadIntentLists(IntentChoice& choice, bool columns);

}  // namespace longtail::cli
