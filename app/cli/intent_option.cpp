#include "app/cli/intent_option.h"

#include <cstdio>

#include "app/cli/cli_args.h"
#include "app/cli/terminal_text.h"
#include "harvest/intent/intent_words.h"

namespace longtail::cli {
namespace {

int Usage(const std::string& why) {
  std::fprintf(stderr, "harvest: %s\n", TerminalSafe(why).c_str());
  return 2;
}

}  // namespace

std::optional<int> ReadIntentOption(const std::vector<std::string>& args, std::size_t& i,
                                    IntentChoice& choice) {
  bool missing = false;
  if (auto v = OptionValue(args, i, "--intent", missing)) {
    if (missing || v->empty()) return Usage("--intent needs groups, e.g. question,buying");
    std::string error;
    choice.keep = ParseIntentGroups(*v, error);
    if (!choice.keep) return Usage("--intent: " + error);
    return 0;
  }
  if (auto v = OptionValue(args, i, "--intent-file", missing)) {
    if (missing || v->empty()) return Usage("--intent-file needs a file name");
    choice.file = *v;
    return 0;
  }
  return std::nullopt;
}

int LoadIntentLists(IntentChoice& choice, bool columns) {
  if (!columns && !choice.keep && choice.file.empty()) return 0;
  const IntentWordsLoad load = LoadIntentWords(choice.file);
  if (load.fault != IntentFileFault::None) {
    std::fprintf(stderr, "harvest: %s\n", TerminalSafe(load.error).c_str());
    return load.fault == IntentFileFault::Unreadable ? 1 : 2;
  }
  choice.classifier = std::make_unique<IntentClassifier>(load.words);
  return 0;
}

}  // namespace longtail::cli
