// longtail-cli read ID FILE: what source ID's reader makes of a saved answer, so a user
// can check a source against a page they saved.

#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/cli/cli_args.h"
#include "app/cli/command_registry.h"
#include "app/cli/source_options.h"
#include "app/cli/terminal_text.h"
#include "harvest/sources/answer_reading.h"
#include "harvest/sources/source_registry.h"

namespace longtail::cli {
namespace {

constexpr int kNotAnsweredExit = 3;

int Usage(const char* why) {
  std::fprintf(stderr, "read: %s\n", why);
  return 2;
}

const char* OutcomeLine(AnswerVerdict verdict) {
  switch (verdict) {
    case AnswerVerdict::Answered:
      return "answered";
    case AnswerVerdict::WrongShape:
      return "failed (the answer does not have the source's shape)";
    case AnswerVerdict::Undecodable:
      return "failed (the text is not valid in its charset)";
    case AnswerVerdict::Verification:
      return "blocked (the service's verification page)";
  }
  return "";
}

int RunRead(const std::vector<std::string>& args) {
  std::vector<std::string> words;
  std::string contentType, phrase;
  for (std::size_t i = 0; i < args.size(); ++i) {
    bool missing = false;
    if (auto v = OptionValue(args, i, "--content-type", missing)) {
      if (missing) return Usage("--content-type needs a value");
      contentType = *v;
    } else if (auto v = OptionValue(args, i, "--phrase", missing)) {
      if (missing) return Usage("--phrase needs a value");
      phrase = *v;
    } else if (auto v = OptionValue(args, i, "--sources-file", missing)) {
      if (missing) return Usage("--sources-file needs a file");
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      return Usage(("unknown option " + args[i]).c_str());
    } else {
      words.push_back(args[i]);
    }
  }
  if (words.size() != 2) return Usage("needs a source ID and a FILE");
  if (int rc = InstallSourcesFor(args, "read")) return rc;
  const Source* source = FindSource(words[0]);
  if (!source) return Usage(("unknown source '" + words[0] + "'").c_str());
  std::ifstream in(words[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "read: cannot open %s\n", words[1].c_str());
    return 1;
  }
  const std::string body((std::istreambuf_iterator<char>(in)), {});
  const AnswerReading reading = ReadAnswer(*source, body, contentType, phrase);
  bool ok = true;
  for (const std::string& p : reading.phrases) ok = WriteLine(stdout, TerminalSafe(p)) && ok;
  std::fprintf(stderr, "outcome: %s, %zu phrases\n", OutcomeLine(reading.verdict),
               reading.phrases.size());
  if (std::fflush(stdout) != 0 || !ok) return 1;
  return reading.verdict == AnswerVerdict::Answered ? 0 : kNotAnsweredExit;
}

}  // namespace
}  // namespace longtail::cli

LONGTAIL_CLI_COMMAND(read, "read",
                     "read ID FILE [--content-type CT] [--phrase P] [--sources-file FILE]",
                     longtail::cli::RunRead,
                     "Prints the phrases source ID's reader finds in FILE, a saved answer of its\n"
                     "service, one a line, and on stderr the outcome a harvest would count:\n"
                     "answered, failed (and why) or blocked.\n\n"
                     "  --content-type CT   the Content-Type the answer came with (its charset\n"
                     "                      counts first)\n"
                     "  --phrase P          the phrase that was asked (a verification marker it\n"
                     "                      holds proves nothing)\n"
                     "Exit codes: 0 answered, 3 failed or blocked, 1 unreadable file, 2 usage.\n");
