#include "harvest/sources/source_definition.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "harvest/sources/json_lines.h"

namespace longtail {
namespace {

using nlohmann::json;

constexpr long kLongestPacingMs = 3600000;

const std::set<std::string, std::less<>> kFields = {"id",       "name",     "group",     "kind",
                                                    "url",      "encoding", "headers",   "read",
                                                    "empty_ok", "blocked",  "pacing_ms", "closed"};
const std::set<std::string, std::less<>> kBlockedFields = {"redirect", "title", "element",
                                                           "short_page", "json"};
constexpr std::string_view kNoBlock = "no-block";

// The JSON pointer of element `index` of the value at `at`.
std::string Element(const std::string& at, std::size_t index) {
  std::string pointer = at;
  pointer += '/';
  pointer += std::to_string(index);
  return pointer;
}

bool IsIdByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.';
}

bool IsHeaderNameByte(char c) {
  return IsIdByte(c) || c == '!' || c == '#' || c == '$' || c == '%' || c == '&' || c == '\'' ||
         c == '*' || c == '+' || c == '^' || c == '`' || c == '|' || c == '~';
}

// Reads one file's definitions, collecting every mistake with its line.
class DefinitionReader {
 public:
  DefinitionReader(std::string_view text, const std::string& file)
      : text_(text), file_(file), lines_(JsonValueLines(text)) {}

  void ReadAll(const json& document, DefinitionFile& out) {
    out_ = &out;
    if (document.is_object()) {
      ReadOne(document, "");
    } else if (document.is_array()) {
      for (std::size_t i = 0; i < document.size(); ++i) ReadOne(document[i], Element("", i));
    } else {
      Problem("", "a definition file holds a definition object or an array of them");
    }
  }

 private:
  void Problem(const std::string& pointer, std::string message) {
    ok_ = false;
    out_->problems.push_back({file_, LineOf(pointer), std::move(message)});
  }
  // The line of the value at `pointer`, or of the nearest enclosing value the text has.
  int LineOf(std::string pointer) const {
    while (true) {
      if (auto it = lines_.find(pointer); it != lines_.end()) return it->second;
      if (pointer.empty()) return 1;
      pointer = pointer.substr(0, pointer.rfind('/'));
    }
  }

  std::optional<std::string> String(const json& d, const std::string& at, const char* key,
                                    bool required) {
    const auto it = d.find(key);
    if (it == d.end()) {
      if (required) Problem(at, std::string("\"") + key + "\" is missing");
      return std::nullopt;
    }
    if (!it->is_string()) {
      Problem(at + "/" + key, std::string("\"") + key + "\" must be a string");
      return std::nullopt;
    }
    return it->get<std::string>();
  }

  // A list of strings (one string counts as a list of one).
  std::vector<std::string> Strings(const json& value, const std::string& at, const char* what) {
    std::vector<std::string> strings;
    if (value.is_string()) return {value.get<std::string>()};
    if (!value.is_array()) {
      Problem(at, std::string(what) + " must be a string or a list of strings");
      return strings;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (value[i].is_string())
        strings.push_back(value[i].get<std::string>());
      else
        Problem(Element(at, i), std::string(what) + " must hold strings");
    }
    return strings;
  }

  std::optional<JsonPath> Path(const std::string& text, const std::string& at) {
    std::string error;
    std::optional<JsonPath> path = JsonPath::Parse(text, error);
    if (!path) Problem(at, "JSON path \"" + text + "\": " + error);
    return path;
  }

  std::shared_ptr<const XPathQuery> XPath(const std::string& text, const std::string& at) {
    std::string error;
    auto query = XPathQuery::Compile(text, error);
    if (!query) Problem(at, error);
    return query;
  }

  void ReadOne(const json& d, const std::string& at) {
    ok_ = true;
    if (!d.is_object()) {
      Problem(at, "a definition must be an object");
      return;
    }
    for (const auto& [key, value] : d.items())
      if (!kFields.count(key)) Problem(at + "/" + key, "unknown field \"" + key + "\"");
    Source s;
    s.definedAt = file_ + ":" + std::to_string(LineOf(at));
    ReadIdentity(d, at, s);
    ReadRequest(d, at, s);
    ReadReader(d, at, s);
    ReadEmptyOk(d, at, s);
    ReadBlocked(d, at, s);
    if (ok_) out_->sources.push_back(std::move(s));
  }

  void ReadIdentity(const json& d, const std::string& at, Source& s) {
    if (auto id = String(d, at, "id", true)) {
      s.id = *id;
      bool valid = !id->empty();
      for (char c : *id) valid = valid && IsIdByte(c);
      if (!valid) Problem(at + "/id", "\"id\" may hold only letters, digits, '-', '_' and '.'");
    }
    if (auto it = d.find("name"); it == d.end()) {
      Problem(at, "\"name\" is missing");
    } else if (it->is_string()) {
      s.nameZh = s.nameEn = it->get<std::string>();
    } else if (it->is_object()) {
      auto zh = String(*it, at + "/name", "zh", false);
      auto en = String(*it, at + "/name", "en", false);
      if (!zh && !en) Problem(at + "/name", "\"name\" needs \"zh\" or \"en\"");
      s.nameZh = zh.value_or(en.value_or(""));
      s.nameEn = en.value_or(s.nameZh);
    } else {
      Problem(at + "/name", "\"name\" must be a string or {\"zh\": …, \"en\": …}");
    }
    if (auto group = String(d, at, "group", true)) {
      if (*group == "cn")
        s.group = SourceGroup::China;
      else if (*group == "world")
        s.group = SourceGroup::World;
      else
        Problem(at + "/group", "\"group\" is \"cn\" or \"world\"");
    }
    if (auto kind = String(d, at, "kind", true)) {
      if (*kind == "suggest")
        s.kind = RequestKind::Suggest;
      else if (*kind == "related")
        s.kind = RequestKind::Related;
      else
        Problem(at + "/kind", "\"kind\" is \"suggest\" or \"related\"");
    }
    if (auto it = d.find("pacing_ms"); it != d.end()) {
      if (it->is_number_integer() && *it >= 0 && *it <= kLongestPacingMs)
        s.pacing = std::chrono::milliseconds(it->get<long>());
      else
        Problem(at + "/pacing_ms", "\"pacing_ms\" must be a number from 0 to 3600000");
    }
    if (auto it = d.find("closed"); it != d.end()) {
      if (it->is_boolean())
        s.closed = it->get<bool>();
      else
        Problem(at + "/closed", "\"closed\" must be true or false");
    }
  }

  void ReadRequest(const json& d, const std::string& at, Source& s) {
    if (auto url = String(d, at, "url", true)) {
      s.url = *url;
      const bool web = url->rfind("http://", 0) == 0 || url->rfind("https://", 0) == 0;
      const std::size_t mark = url->find(kPhraseMark);
      if (!web || s.DefaultBase().find_first_of("/?#", url->find("://") + 3) != std::string::npos ||
          s.DefaultBase().size() <= url->find("://") + 3)
        Problem(at + "/url", "\"url\" must be an http:// or https:// address with a host");
      else if (mark == std::string::npos || url->find(kPhraseMark, mark + 1) != std::string::npos)
        Problem(at + "/url", "\"url\" must hold {phrase} once");
      else if (mark < s.DefaultBase().size())
        Problem(at + "/url", "{phrase} must stand in the path or query of \"url\"");
    }
    if (auto encoding = String(d, at, "encoding", false)) {
      if (*encoding == "utf8")
        s.encoding = TextEncoding::Utf8;
      else if (*encoding == "cp936")
        s.encoding = TextEncoding::CodePage936;
      else
        Problem(at + "/encoding", "\"encoding\" is \"utf8\" or \"cp936\"");
    }
    if (auto it = d.find("headers"); it != d.end()) {
      if (!it->is_object()) {
        Problem(at + "/headers", "\"headers\" must be an object of names and values");
        return;
      }
      for (const auto& [name, value] : it->items()) {
        bool valid = !name.empty();
        for (char c : name) valid = valid && IsHeaderNameByte(c);
        if (!valid) Problem(at + "/headers/" + name, "\"" + name + "\" is not a header name");
        if (!value.is_string() ||
            value.get<std::string>().find_first_of("\r\n") != std::string::npos) {
          Problem(at + "/headers/" + name,
                  "the value of \"" + name + "\" must be one line of text");
          continue;
        }
        s.headers.emplace_back(name, value.get<std::string>());
      }
    }
  }

  void ReadReader(const json& d, const std::string& at, Source& s) {
    AnswerReader& r = s.reader;
    r.openSearchFallback = s.kind == RequestKind::Suggest;
    const auto it = d.find("read");
    const std::string where = at + "/read";
    if (it == d.end()) {
      Problem(at, "\"read\" is missing");
      return;
    }
    if (it->is_string() && it->get<std::string>().rfind('$', 0) != 0) {
      const std::string name = it->get<std::string>();
      if (name == "classic-suggest")
        r.format = AnswerReader::Format::ClassicSuggest;
      else if (name == "baidu-sug")
        r.format = AnswerReader::Format::BaiduSug;
      else
        Problem(where, "\"" + name +
                           "\" is neither a JSON path nor a named reader "
                           "(classic-suggest, baidu-sug)");
      return;
    }
    if (it->is_string() || it->is_array()) {
      ReadPaths(*it, where, r);
      return;
    }
    if (!it->is_object()) {
      Problem(where, "\"read\" must be a JSON path, a list of them, a reader's name or an object");
      return;
    }
    if (it->contains("xpath")) {
      ReadRules((*it)["xpath"], where + "/xpath", r);
      for (const auto& [key, value] : it->items())
        if (key != "xpath")
          Problem(where + "/" + key, "unknown field \"" + key + "\" beside xpath");
      return;
    }
    if (!it->contains("json")) {
      Problem(where, "\"read\" needs \"json\" or \"xpath\"");
      return;
    }
    ReadPaths((*it)["json"], where + "/json", r);
    for (const auto& [key, value] : it->items()) {
      if (key == "json") continue;
      if (key == "join" && value.is_string()) {
        if (auto join = Path(value.get<std::string>(), where + "/join")) r.join = std::move(join);
      } else {
        Problem(where + "/" + key, key == "join" ? "\"join\" must be a JSON path"
                                                 : "unknown field \"" + key + "\" in read");
      }
    }
  }

  void ReadPaths(const json& value, const std::string& at, AnswerReader& r) {
    r.format = AnswerReader::Format::Json;
    const std::vector<std::string> texts = Strings(value, at, "a JSON reader");
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (auto path = Path(texts[i], value.is_array() ? Element(at, i) : at))
        r.paths.push_back(std::move(*path));
    if (texts.empty()) Problem(at, "a JSON reader needs at least one path");
  }

  void ReadRules(const json& value, const std::string& at, AnswerReader& r) {
    r.format = AnswerReader::Format::Html;
    const json list = value.is_array() ? value : json::array({value});
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string ruleAt = value.is_array() ? Element(at, i) : at;
      const json& rule = list[i];
      AnswerReader::HtmlRule made;
      if (rule.is_string()) {
        made.select = XPath(rule.get<std::string>(), ruleAt);
      } else if (rule.is_object() && rule.contains("xpath") && rule["xpath"].is_string()) {
        made.select = XPath(rule["xpath"].get<std::string>(), ruleAt + "/xpath");
        for (const auto& [key, v] : rule.items()) {
          if (key == "xpath") continue;
          if (key == "json" && v.is_string())
            made.json = Path(v.get<std::string>(), ruleAt + "/json");
          else
            Problem(ruleAt + "/" + key,
                    "an xpath rule holds \"xpath\" and maybe \"json\" (a path)");
        }
      } else {
        Problem(ruleAt, "an xpath rule is an expression or {\"xpath\": …, \"json\": …}");
      }
      if (made.select) r.rules.push_back(std::move(made));
    }
    if (list.empty()) Problem(at, "\"xpath\" needs at least one expression");
  }

  void ReadEmptyOk(const json& d, const std::string& at, Source& s) {
    const auto it = d.find("empty_ok");
    if (it == d.end()) return;
    const std::vector<std::string> shapes = Strings(*it, at + "/empty_ok", "\"empty_ok\"");
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      const std::string where = it->is_array() ? at + "/empty_ok/" + std::to_string(i) : at;
      if (shapes[i] == kNoBlock) {
        s.reader.noBlockOk = true;
      } else if (shapes[i].rfind('$', 0) == 0) {
        if (auto path = Path(shapes[i], where)) s.reader.absentOk.push_back(path->Text());
      } else {
        Problem(where, "\"empty_ok\" holds JSON paths and \"no-block\"");
      }
    }
  }

  void ReadBlocked(const json& d, const std::string& at, Source& s) {
    const auto it = d.find("blocked");
    if (it == d.end()) return;
    const std::string where = at + "/blocked";
    if (!it->is_object()) {
      Problem(where, "\"blocked\" must be an object");
      return;
    }
    BlockMarks& m = s.blocked;
    for (const auto& [key, value] : it->items()) {
      const std::string field = where + "/" + key;
      if (!kBlockedFields.count(key)) {
        Problem(field, "unknown field \"" + key + "\" in blocked");
      } else if (key == "redirect") {
        m.redirects = Strings(value, field, "\"redirect\"");
      } else if (key == "title") {
        m.titles = Strings(value, field, "\"title\"");
      } else if (key == "element") {
        const std::vector<std::string> elements = Strings(value, field, "\"element\"");
        for (std::size_t i = 0; i < elements.size(); ++i)
          if (auto q = XPath(elements[i], value.is_array() ? Element(field, i) : field))
            m.elements.push_back(std::move(q));
      } else if (key == "short_page") {
        ReadShortPage(value, field, m);
      } else if (key == "json") {
        if (!value.is_object()) {
          Problem(field, "\"json\" must be an object of JSON paths and values");
          continue;
        }
        for (const auto& [path, wanted] : value.items()) {
          auto parsed = Path(path, field + "/" + path);
          if (!wanted.is_primitive() || wanted.is_null())
            Problem(field + "/" + path, "a JSON mark waits for a string, a number or true/false");
          else if (parsed)
            m.json.push_back({std::move(*parsed),
                              wanted.is_string() ? wanted.get<std::string>() : wanted.dump()});
        }
      }
    }
  }

  void ReadShortPage(const json& value, const std::string& at, BlockMarks& m) {
    if (!value.is_object() || !value.contains("max_bytes") || !value.contains("markers")) {
      Problem(at, "\"short_page\" is {\"max_bytes\": N, \"markers\": […]}");
      return;
    }
    const json& max = value["max_bytes"];
    if (!max.is_number_integer() || max <= 0)
      Problem(at + "/max_bytes", "\"max_bytes\" must be a positive number");
    else
      m.shortPageBytes = max.get<std::size_t>();
    m.shortPageMarkers = Strings(value["markers"], at + "/markers", "\"markers\"");
    for (const auto& [key, v] : value.items())
      if (key != "max_bytes" && key != "markers")
        Problem(at + "/" + key, "unknown field \"" + key + "\" in short_page");
  }

  std::string_view text_;
  std::string file_;
  std::map<std::string, int> lines_;
  DefinitionFile* out_ = nullptr;
  bool ok_ = true;
};

}  // namespace

std::string DefinitionProblem::Text() const {
  return file + ":" + std::to_string(line) + ": " + message;
}

DefinitionFile ReadDefinitions(std::string_view text, const std::string& file) {
  DefinitionFile out;
  json document;
  try {
    document = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
    std::string message = e.what();
    // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..."
    if (const std::size_t colon = message.find(": "); colon != std::string::npos)
      message = message.substr(colon + 2);
    out.problems.push_back({file, LineOfOffset(text, at), "not valid JSON: " + message});
    return out;
  }
  DefinitionReader(text, file).ReadAll(document, out);
  // An id defined twice in one file: the second is the mistake.
  std::set<std::string> seen;
  for (auto it = out.sources.begin(); it != out.sources.end();) {
    if (seen.insert(it->id).second) {
      ++it;
      continue;
    }
    const std::string line = it->definedAt.substr(it->definedAt.rfind(':') + 1);
    out.problems.push_back({file, std::stoi(line), "\"" + it->id + "\" is defined twice"});
    it = out.sources.erase(it);
  }
  return out;
}

DefinitionFile ReadDefinitionFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    DefinitionFile out;
    out.problems.push_back({path, 0, "cannot be read"});
    return out;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  return ReadDefinitions(text, path);
}

}  // namespace longtail
