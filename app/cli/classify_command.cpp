// longtail-cli classify FILE: labels an existing phrase list with its intent groups, one
// "phrase<TAB>groups" line per phrase on stdout (UTF-8, groups comma-separated, most
// specific first).

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli_args.h"
#include "app/cli/command_registry.h"
#include "app/cli/file_bytes.h"
#include "app/cli/terminal_text.h"
#include "harvest/intent/intent_classifier.h"
#include "harvest/intent/intent_words.h"
#include "text/cp936.h"

namespace longtail::cli {
namespace {

// A list of millions of phrases is tens of megabytes.
constexpr std::size_t kMaxListBytes = 256u << 20;
// Output is handed to stdout in blocks of about this size.
constexpr std::size_t kOutputBlock = 1u << 20;

enum class ListEncoding { Detect, Utf8, Cp936 };

struct ClassifyOptions {
  std::string file;
  std::string intentFile;
  ListEncoding encoding = ListEncoding::Detect;
};

int Usage(const std::string& why) {
  std::fprintf(stderr, "classify: %s\n", why.c_str());
  return 2;
}

// Parses the arguments; returns an exit code when they are not usable.
std::optional<int> ParseOptions(const std::vector<std::string>& args, ClassifyOptions& o) {
  bool onlyFiles = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    bool missing = false;
    if (onlyFiles || args[i] == "-" || args[i].empty() || args[i][0] != '-') {
      if (!o.file.empty()) return Usage("takes one FILE");
      o.file = args[i];
    } else if (args[i] == "--") {
      onlyFiles = true;
    } else if (auto v = OptionValue(args, i, "--intent-file", missing)) {
      if (missing || v->empty()) return Usage("--intent-file needs a file name");
      o.intentFile = *v;
    } else if (auto v = OptionValue(args, i, "--encoding", missing)) {
      if (*v == "auto")
        o.encoding = ListEncoding::Detect;
      else if (*v == "utf8")
        o.encoding = ListEncoding::Utf8;
      else if (*v == "cp936")
        o.encoding = ListEncoding::Cp936;
      else
        return Usage("--encoding is auto, utf8 or cp936");
    } else {
      return Usage("unknown option " + args[i]);
    }
  }
  if (o.file.empty()) return Usage("needs the FILE to classify");
  return std::nullopt;
}

// Calls `fn` with each line of the text; lines end at LF, CR LF or a lone CR.
template <typename Fn>
void ForEachLine(std::string_view text, Fn fn) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    fn(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

// Reads the list. A file that is UTF-8 throughout is read as UTF-8, any other as code
// page 936 (the keyword list format), unless the encoding is given.
std::optional<int> ReadList(const ClassifyOptions& o, std::string& text, bool& utf8) {
  const FileBytesResult read =
      ReadFileBytes(o.file == "-" ? "/dev/stdin" : o.file, kMaxListBytes, text);
  if (read.exitCode != 0) {
    std::fprintf(stderr, "classify: %s\n", read.error.c_str());
    return read.exitCode;
  }
  if (text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0)
    return Usage(o.file + " is UTF-16; save it as UTF-8 or code page 936");
  const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
  if (bom && o.encoding != ListEncoding::Cp936) text.erase(0, 3);
  const bool wholeUtf8 = IsUtf8(text);
  utf8 = o.encoding == ListEncoding::Utf8 ||
         (o.encoding == ListEncoding::Detect && (bom || wholeUtf8));
  if (!utf8 || wholeUtf8) return std::nullopt;
  std::size_t number = 0, bad = 0;
  ForEachLine(text, [&](std::string_view line) {
    ++number;
    if (!bad && !IsUtf8(line)) bad = number;
  });
  return Usage(o.file + " line " + std::to_string(bad) +
               " is not UTF-8; if the file is in code page 936, leave out --encoding or give "
               "--encoding cp936");
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

int RunClassify(const std::vector<std::string>& args) {
  ClassifyOptions options;
  if (std::optional<int> exit = ParseOptions(args, options)) return *exit;
  const IntentWordsLoad load = LoadIntentWords(options.intentFile);
  if (load.fault != IntentFileFault::None) {
    std::fprintf(stderr, "classify: %s\n", load.error.c_str());
    return load.fault == IntentFileFault::Unreadable ? 1 : 2;
  }
  std::string text;
  bool utf8 = true;
  if (std::optional<int> exit = ReadList(options, text, utf8)) return *exit;

  const IntentClassifier classifier(load.words);
  std::string out;
  bool written = true;
  std::string converted;
  ForEachLine(text, [&](std::string_view line) {
    if (!utf8) line = converted = Gb18030ToUtf8(line);
    if (IsBlank(line)) return;
    // A tab or line end inside a phrase would break the two-column line: TerminalSafe
    // makes every control character a space.
    out += TerminalSafe(line);
    out += '\t';
    out += classifier.Classify(line).names();
    out += '\n';
    if (out.size() >= kOutputBlock) {
      written = written && std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
      out.clear();
    }
  });
  written = written && std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
  if (!written || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "classify: cannot write the labels: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace longtail::cli

LONGTAIL_CLI_COMMAND(
    classify, "classify", "classify FILE [--intent-file F] [--encoding auto|utf8|cp936]",
    longtail::cli::RunClassify,
    "Labels each phrase of a list (one a line; blank lines are skipped; FILE - reads\n"
    "stdin) with its intent groups, printing \"phrase<TAB>groups\" lines in UTF-8. The\n"
    "groups are question, buying, comparison and local, comma-separated, the one with the\n"
    "longest matching word first; \"other\" means none matched.\n"
    "\n"
    "  --intent-file F   applies a word list file after the built-in lists and\n"
    "                    $XDG_CONFIG_HOME/longtail/intent.json (~/.config/longtail/intent.json)\n"
    "  --encoding E      how FILE is read: auto (default: UTF-8 when the whole file is\n"
    "                    UTF-8, else code page 936, as the keyword list format), utf8, cp936\n");
