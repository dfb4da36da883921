#include "harvest/demo/demo_options.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "harvest/sources/source_registry.h"

namespace longtail::demo {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr long long kMaxDelayMs = 600000;

struct NumberOption {
  const char* name;
  const char* value;  // what the help text calls the value
  const char* help;
  long long min, max;  // max 0: the largest graph
  void (*apply)(DemoOptions&, long long);
};

const NumberOption kOptions[] = {
    {"--phrases", "N", "phrases in the graph (default 3000)", 1, 0,
     [](DemoOptions& o, long long v) { o.graphSize = static_cast<int>(v); }},
    {"--delay-ms", "[ID=]MS",
     "wait MS before every answer; with ID=, before that source's\n"
     "                        answers only (repeatable)",
     0, kMaxDelayMs, [](DemoOptions& o, long long v) { o.delay = milliseconds(v); }},
    {"--drip-ms", "MS", "send each body in 16-byte pieces with MS between them", 0, 60000,
     [](DemoOptions& o, long long v) { o.dripDelay = milliseconds(v); }},
    {"--fail-every", "N", "close every Nth connection without an answer", 0, 1000000000,
     [](DemoOptions& o, long long v) { o.failEvery = static_cast<int>(v); }},
    {"--empty-every", "N", "give every Nth answer an empty body", 0, 1000000000,
     [](DemoOptions& o, long long v) { o.emptyEvery = static_cast<int>(v); }},
    {"--cut-every", "N", "end every Nth answer halfway through its body", 0, 1000000000,
     [](DemoOptions& o, long long v) { o.cutEvery = static_cast<int>(v); }},
    {"--block-after", "N", "after N requests answer 429 with a verification page ...", 0,
     1000000000, [](DemoOptions& o, long long v) { o.blockAfter = static_cast<int>(v); }},
    {"--block-seconds", "S",
     "... for S seconds (Retry-After: S), then serve N again;\n"
     "                        without it the block lasts until the service stops",
     0, 86400, [](DemoOptions& o, long long v) { o.blockFor = seconds(v); }},
};

// The value of the option at words[i] when it is `name` ("--name VALUE" or "--name=VALUE"),
// advancing i past it; nullopt when the word is another option.
std::optional<std::string> ValueOf(const std::vector<std::string>& words, std::size_t& i,
                                   const std::string& name) {
  const std::string& word = words[i];
  if (word == name) return i + 1 < words.size() ? words[++i] : std::string();
  if (word.compare(0, name.size() + 1, name + "=") == 0) return word.substr(name.size() + 1);
  return std::nullopt;
}

std::optional<long long> NumberIn(std::string_view text, long long min, long long max) {
  long long n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < min || n > max)
    return std::nullopt;
  return n;
}

// --block ID[,ID...]: only these sources block.
DemoOptionRead ReadBlockedSources(const std::string& list, DemoOptions& options,
                                  std::string& error) {
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string id = list.substr(start, comma - start);
    if (!FindSource(id)) {
      error = "--block needs source ids (ID[,ID...]); no source is called '" + id + "'";
      return DemoOptionRead::Bad;
    }
    options.blockSources.insert(id);
    start = comma + 1;
  }
  return DemoOptionRead::Read;
}

// --delay-ms ID=MS: the wait before that source's answers.
DemoOptionRead ReadSourceDelay(const std::string& value, DemoOptions& options, std::string& error) {
  const std::size_t eq = value.find('=');
  const std::string id = value.substr(0, eq);
  const std::optional<long long> ms = NumberIn(value.substr(eq + 1), 0, kMaxDelayMs);
  if (!FindSource(id) || !ms) {
    error =
        "--delay-ms ID=MS needs a source id and a number from 0 to " + std::to_string(kMaxDelayMs);
    return DemoOptionRead::Bad;
  }
  options.sourceDelay[id] = milliseconds(*ms);
  return DemoOptionRead::Read;
}

}  // namespace

DemoOptionRead ReadDemoOption(const std::vector<std::string>& words, std::size_t& i,
                              DemoOptions& options, std::string& error) {
  if (std::optional<std::string> list = ValueOf(words, i, "--block"))
    return ReadBlockedSources(*list, options, error);
  for (const NumberOption& o : kOptions) {
    const std::string name = o.name;
    const std::optional<std::string> value = ValueOf(words, i, name);
    if (!value) continue;
    if (name == "--delay-ms" && value->find('=') != std::string::npos)
      return ReadSourceDelay(*value, options, error);
    const long long max = o.max > 0 ? o.max : PhraseGraph::MaxSize();
    const std::optional<long long> n = NumberIn(*value, o.min, max);
    if (!n) {
      error = name + " needs a number from " + std::to_string(o.min) + " to " + std::to_string(max);
      return DemoOptionRead::Bad;
    }
    o.apply(options, *n);
    return DemoOptionRead::Read;
  }
  return DemoOptionRead::NotOurs;
}

bool ParseDemoOptions(const std::string& text, DemoOptions& options, std::string& error) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  for (std::size_t i = 0; i < words.size(); ++i) {
    switch (ReadDemoOption(words, i, options, error)) {
      case DemoOptionRead::Read:
        break;
      case DemoOptionRead::Bad:
        return false;
      case DemoOptionRead::NotOurs:
        error = "unknown demo option '" + words[i] + "'";
        return false;
    }
  }
  return true;
}

std::string DemoOptionsHelp() {
  std::string help;
  for (const NumberOption& o : kOptions) {
    const std::string name = std::string("  ") + o.name + " " + o.value;
    help += name + std::string(name.size() < 24 ? 24 - name.size() : 1, ' ') + o.help + "\n";
  }
  return help +
         "  --block ID[,ID...]    only these sources block: from their first request, or\n"
         "                        with --block-after N after N requests each\n";
}

}  // namespace longtail::demo
