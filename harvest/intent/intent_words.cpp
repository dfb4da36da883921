#include "harvest/intent/intent_words.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

#include "base/user_config.h"
#include "harvest/intent/intent_text.h"
#include "text/lined_json.h"

namespace longtail {
namespace intent_data {
// harvest/intent/intent_words.json, compiled in by the build.
extern const std::uint8_t kIntentWordsJson[];
extern const std::size_t kIntentWordsJson_size;
}  // namespace intent_data

namespace {

// A word list file is a few kilobytes; anything near this is not one.
constexpr std::size_t kMaxIntentFileBytes = 16u << 20;

constexpr const char* kListNames = "question, buying, comparison, local and except";

struct Fault {
  int line;
  std::string what;
};

std::vector<std::string>* ListNamed(IntentWords& words, const std::string& name) {
  if (name == "except") return &words.except;
  const std::optional<IntentGroup> group = IntentGroupByName(name);
  if (!group || *group == IntentGroup::Other || name != IntentGroupName(*group)) return nullptr;
  return &words.groups[static_cast<std::size_t>(*group)];
}

// The words of a JSON list, normalized; "^" stays in front of a word that has it.
std::optional<Fault> ReadWords(const LinedJson& list, std::vector<std::string>& out) {
  for (const LinedJson& item : list.items) {
    if (item.kind != LinedJson::Kind::String)
      return Fault{item.line,
                   std::string("a word must be a string, not ") + KindDescription(item.kind)};
    const bool atStart = !item.text.empty() && item.text[0] == '^';
    std::string word = NormalizedIntentWord(std::string_view(item.text).substr(atStart ? 1 : 0));
    if (word.empty()) return Fault{item.line, "a word is empty"};
    if (std::any_of(word.begin(), word.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
      return Fault{item.line, "the word \"" + word + "\" holds a control character"};
    out.push_back(atStart ? "^" + word : word);
  }
  return std::nullopt;
}

std::optional<Fault> ApplyList(const LinedJson::Member& member, std::vector<std::string>& list) {
  const LinedJson& value = member.value;
  if (value.kind == LinedJson::Kind::Array) {
    std::vector<std::string> words;
    if (auto fault = ReadWords(value, words)) return fault;
    list = std::move(words);
    return std::nullopt;
  }
  if (value.kind != LinedJson::Kind::Object)
    return Fault{value.line, "\"" + member.key +
                                 "\" must be a list of words or {\"add\": [...], \"remove\": "
                                 "[...]}, not " +
                                 KindDescription(value.kind)};
  std::vector<std::string> added, removed;
  std::set<std::string> seen;
  for (const LinedJson::Member& edit : value.members) {
    if (edit.key != "add" && edit.key != "remove")
      return Fault{edit.line, "unknown key \"" + edit.key + "\" in \"" + member.key +
                                  "\"; use \"add\" or \"remove\""};
    if (!seen.insert(edit.key).second)
      return Fault{edit.line, "\"" + edit.key + "\" is given twice in \"" + member.key + "\""};
    if (edit.value.kind != LinedJson::Kind::Array)
      return Fault{edit.value.line, "\"" + edit.key + "\" must be a list of words, not " +
                                        KindDescription(edit.value.kind)};
    if (auto fault = ReadWords(edit.value, edit.key == "add" ? added : removed)) return fault;
  }
  std::erase_if(list, [&](const std::string& word) {
    return std::find(removed.begin(), removed.end(), word) != removed.end();
  });
  for (std::string& word : added)
    if (std::find(list.begin(), list.end(), word) == list.end()) list.push_back(std::move(word));
  return std::nullopt;
}

std::optional<Fault> ApplyDocument(const LinedJson& root, IntentWords& words) {
  if (root.kind != LinedJson::Kind::Object)
    return Fault{root.line, std::string("the file must be a JSON object of word lists, not ") +
                                KindDescription(root.kind)};
  std::set<std::string> seen;
  for (const LinedJson::Member& member : root.members) {
    std::vector<std::string>* list = ListNamed(words, member.key);
    if (!list && member.key == "other")
      return Fault{member.line, "\"other\" takes no words: it holds the phrases no list matches"};
    if (!list)
      return Fault{member.line,
                   "unknown list \"" + member.key + "\"; the lists are " + std::string(kListNames)};
    if (!seen.insert(member.key).second)
      return Fault{member.line, "\"" + member.key + "\" is given twice"};
    if (auto fault = ApplyList(member, *list)) return fault;
  }
  return std::nullopt;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads a whole file; on failure returns false with `error` naming the file, and sets
// `missing` when it does not exist.
bool ReadIntentFile(const std::string& path, std::string& text, std::string& error, bool& missing) {
  missing = false;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    missing = errno == ENOENT;
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  char buffer[1 << 16];
  while (text.size() <= kMaxIntentFileBytes) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
    text.append(buffer, n);
    if (n < sizeof buffer) break;
  }
  if (std::ferror(file.get())) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  if (text.size() > kMaxIntentFileBytes) {
    error = path + " is larger than " + std::to_string(kMaxIntentFileBytes >> 20) +
            " MB; it is not a word list file";
    return false;
  }
  return true;
}

// Applies the file at `path` to `load`; a missing file is a fault only when `required`.
void ApplyFileAt(const std::string& path, bool required, IntentWordsLoad& load) {
  std::string text;
  bool missing = false;
  if (!ReadIntentFile(path, text, load.error, missing)) {
    if (missing && !required) {
      load.error.clear();
      return;
    }
    load.fault = IntentFileFault::Unreadable;
    return;
  }
  if (!ApplyIntentFile(text, path, load.words, load.error)) load.fault = IntentFileFault::Malformed;
}

}  // namespace

std::string NormalizedIntentWord(std::string_view word) {
  std::string out;
  NormalizeIntentText(word, out);
  return out;
}

bool ApplyIntentFile(std::string_view text, const std::string& name, IntentWords& words,
                     std::string& error) {
  std::string syntaxError;
  const std::optional<LinedJson> root = ParseLinedJson(text, syntaxError);
  if (!root) {
    error = name + " " + syntaxError;
    return false;
  }
  IntentWords edited = words;
  if (std::optional<Fault> fault = ApplyDocument(*root, edited)) {
    error = name + " line " + std::to_string(fault->line) + ": " + fault->what;
    return false;
  }
  std::size_t bytes = 0;
  for (const std::vector<std::string>& list : edited.groups)
    for (const std::string& word : list) bytes += word.size();
  for (const std::string& word : edited.except) bytes += word.size();
  if (bytes > kMaxIntentWordBytes) {
    error = name + ": the lists would hold " + std::to_string(bytes >> 10) +
            " KB of words; they may hold " + std::to_string(kMaxIntentWordBytes >> 10) + " KB";
    return false;
  }
  words = std::move(edited);
  return true;
}

const IntentWords& BuiltInIntentWords() {
  static const IntentWords words = [] {
    IntentWords built;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(intent_data::kIntentWordsJson),
                                intent_data::kIntentWordsJson_size);
    if (!ApplyIntentFile(text, "the built-in intent words", built, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    return built;
  }();
  return words;
}

std::string UserIntentFilePath() {
  const std::string folder = UserConfigFolder();
  return folder.empty() ? folder : folder + "/intent.json";
}

IntentWordsLoad LoadIntentWords(const std::string& extraFile) {
  IntentWordsLoad load;
  load.words = BuiltInIntentWords();
  if (const std::string user = UserIntentFilePath(); !user.empty()) {
    ApplyFileAt(user, false, load);
    if (load.fault != IntentFileFault::None) return load;
  }
  if (!extraFile.empty()) ApplyFileAt(extraFile, true, load);
  return load;
}

}  // namespace longtail
