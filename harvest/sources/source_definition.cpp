#include "harvest/sources/source_definition.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "text/lined_json.h"

namespace longtail {
namespace {

using Kind = LinedJson::Kind;

constexpr long long kLongestPacingMs = 3600000;
constexpr std::string_view kNoBlock = "no-block";

const std::set<std::string, std::less<>> kFields = {"id",       "name",     "group",     "kind",
                                                    "url",      "encoding", "headers",   "read",
                                                    "empty_ok", "blocked",  "pacing_ms", "closed"};
const std::set<std::string, std::less<>> kBlockedFields = {"redirect", "title", "element",
                                                           "short_page", "json"};

bool IsIdByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.';
}

bool IsHeaderNameByte(char c) {
  return IsIdByte(c) || std::string_view("!#$%&'*+^`|~").find(c) != std::string_view::npos;
}

// The member `key` of an object; nullptr when it has none.
const LinedJson* Find(const LinedJson& object, std::string_view key) {
  for (const LinedJson::Member& member : object.members)
    if (member.key == key) return &member.value;
  return nullptr;
}

std::optional<long long> Integer(const LinedJson& value) {
  long long n = 0;
  const std::string& t = value.text;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (value.kind != Kind::Number || ec != std::errc() || end != t.data() + t.size())
    return std::nullopt;
  return n;
}

// Reads one file's definitions, collecting every mistake with its line.
class DefinitionReader {
 public:
  DefinitionReader(const std::string& file, DefinitionFile& out) : file_(file), out_(out) {}

  void ReadAll(const LinedJson& document) {
    if (document.kind == Kind::Object) {
      ReadOne(document);
    } else if (document.kind == Kind::Array) {
      for (const LinedJson& item : document.items) ReadOne(item);
    } else {
      Problem(document, "a definition file holds a definition object or a list of them");
    }
  }

 private:
  void Problem(int line, std::string message) {
    ok_ = false;
    out_.problems.push_back({file_, line, std::move(message)});
  }
  void Problem(const LinedJson& at, std::string message) { Problem(at.line, std::move(message)); }

  // The string `value` holds, or a problem saying what `what` must be.
  std::optional<std::string> String(const LinedJson& value, const std::string& what) {
    if (value.kind == Kind::String) return value.text;
    Problem(value, what + " must be a string, not " + KindDescription(value.kind));
    return std::nullopt;
  }
  std::optional<std::string> Field(const LinedJson& d, const char* key, bool required) {
    const LinedJson* value = Find(d, key);
    if (!value) {
      if (required) Problem(d, std::string("\"") + key + "\" is missing");
      return std::nullopt;
    }
    return String(*value, std::string("\"") + key + "\"");
  }
  // A list of strings; one string counts as a list of one. Each comes with its line.
  std::vector<std::pair<std::string, int>> Strings(const LinedJson& value,
                                                   const std::string& what) {
    std::vector<std::pair<std::string, int>> strings;
    if (value.kind == Kind::String) return {{value.text, value.line}};
    if (value.kind != Kind::Array) {
      Problem(value, what + " must be a string or a list of strings");
      return strings;
    }
    for (const LinedJson& item : value.items)
      if (auto s = String(item, what + "'s items")) strings.emplace_back(*s, item.line);
    return strings;
  }

  std::optional<JsonPath> Path(const std::string& text, int line) {
    std::string error;
    std::optional<JsonPath> path = JsonPath::Parse(text, error);
    if (!path) Problem(line, "JSON path \"" + text + "\": " + error);
    return path;
  }
  std::shared_ptr<const XPathQuery> XPath(const std::string& text, int line) {
    std::string error;
    auto query = XPathQuery::Compile(text, error);
    if (!query) Problem(line, error);
    return query;
  }

  void ReadOne(const LinedJson& d) {
    ok_ = true;
    if (d.kind != Kind::Object) {
      Problem(d, "a definition must be an object, not " + std::string(KindDescription(d.kind)));
      return;
    }
    std::set<std::string, std::less<>> seen;
    for (const LinedJson::Member& member : d.members) {
      if (!kFields.count(member.key))
        Problem(member.line, "unknown field \"" + member.key + "\"");
      else if (!seen.insert(member.key).second)
        Problem(member.line, "\"" + member.key + "\" is given twice");
    }
    Source s;
    s.definedAt = file_ + ":" + std::to_string(d.line);
    ReadIdentity(d, s);
    ReadRequest(d, s);
    ReadReader(d, s);
    ReadEmptyOk(d, s);
    ReadBlocked(d, s);
    if (!ok_) return;
    for (const Source& earlier : out_.sources) {
      if (earlier.id == s.id) {
        Problem(d, "\"" + s.id + "\" is defined twice in this file");
        return;
      }
    }
    out_.sources.push_back(std::move(s));
  }

  void ReadIdentity(const LinedJson& d, Source& s) {
    if (auto id = Field(d, "id", true)) {
      s.id = *id;
      bool valid = !id->empty();
      for (char c : *id) valid = valid && IsIdByte(c);
      if (!valid) Problem(*Find(d, "id"), "\"id\" may hold only letters, digits, '-', '_' and '.'");
    }
    if (const LinedJson* name = Find(d, "name"); !name) {
      Problem(d, "\"name\" is missing");
    } else if (name->kind == Kind::String) {
      s.nameZh = s.nameEn = name->text;
    } else if (name->kind == Kind::Object) {
      auto zh = Field(*name, "zh", false);
      auto en = Field(*name, "en", false);
      if (!zh && !en) Problem(*name, "\"name\" needs \"zh\" or \"en\"");
      s.nameZh = zh.value_or(en.value_or(""));
      s.nameEn = en.value_or(s.nameZh);
    } else {
      Problem(*name, "\"name\" must be a string or {\"zh\": …, \"en\": …}");
    }
    if (auto group = Field(d, "group", true)) {
      if (*group == "cn")
        s.group = SourceGroup::China;
      else if (*group == "world")
        s.group = SourceGroup::World;
      else
        Problem(*Find(d, "group"), "\"group\" is \"cn\" or \"world\"");
    }
    if (auto kind = Field(d, "kind", true)) {
      if (*kind == "suggest")
        s.kind = RequestKind::Suggest;
      else if (*kind == "related")
        s.kind = RequestKind::Related;
      else
        Problem(*Find(d, "kind"), "\"kind\" is \"suggest\" or \"related\"");
    }
    if (const LinedJson* pacing = Find(d, "pacing_ms")) {
      const std::optional<long long> ms = Integer(*pacing);
      if (ms && *ms >= 0 && *ms <= kLongestPacingMs)
        s.pacing = std::chrono::milliseconds(*ms);
      else
        Problem(*pacing, "\"pacing_ms\" must be a whole number from 0 to 3600000");
    }
    if (const LinedJson* closed = Find(d, "closed")) {
      if (closed->kind == Kind::Boolean)
        s.closed = closed->text == "true";
      else
        Problem(*closed, "\"closed\" must be true or false");
    }
  }

  void ReadRequest(const LinedJson& d, Source& s) {
    if (auto url = Field(d, "url", true)) {
      s.url = *url;
      const int line = Find(d, "url")->line;
      const std::size_t scheme = url->find("://");
      const bool web = url->rfind("http://", 0) == 0 || url->rfind("https://", 0) == 0;
      const std::size_t mark = url->find(kPhraseMark);
      if (!web || s.DefaultBase().size() <= scheme + 3)
        Problem(line, "\"url\" must be an http:// or https:// address with a host");
      else if (mark == std::string::npos || url->find(kPhraseMark, mark + 1) != std::string::npos)
        Problem(line, "\"url\" must hold {phrase} once");
      else if (mark < s.DefaultBase().size())
        Problem(line, "{phrase} must stand in the path or query of \"url\"");
    }
    if (auto encoding = Field(d, "encoding", false)) {
      if (*encoding == "utf8")
        s.encoding = TextEncoding::Utf8;
      else if (*encoding == "cp936")
        s.encoding = TextEncoding::CodePage936;
      else
        Problem(*Find(d, "encoding"), "\"encoding\" is \"utf8\" or \"cp936\"");
    }
    const LinedJson* headers = Find(d, "headers");
    if (!headers) return;
    if (headers->kind != Kind::Object) {
      Problem(*headers, "\"headers\" must be an object of names and values");
      return;
    }
    for (const LinedJson::Member& header : headers->members) {
      bool valid = !header.key.empty();
      for (char c : header.key) valid = valid && IsHeaderNameByte(c);
      if (!valid) Problem(header.line, "\"" + header.key + "\" is not a header name");
      if (header.value.kind != Kind::String ||
          header.value.text.find_first_of("\r\n") != std::string::npos) {
        Problem(header.value, "the value of \"" + header.key + "\" must be one line of text");
        continue;
      }
      s.headers.emplace_back(header.key, header.value.text);
    }
  }

  void ReadReader(const LinedJson& d, Source& s) {
    AnswerReader& r = s.reader;
    r.openSearchFallback = s.kind == RequestKind::Suggest;
    const LinedJson* read = Find(d, "read");
    if (!read) {
      Problem(d, "\"read\" is missing");
      return;
    }
    if (read->kind == Kind::String && read->text.rfind('$', 0) != 0) {
      if (read->text == "classic-suggest")
        r.format = AnswerReader::Format::ClassicSuggest;
      else if (read->text == "baidu-sug")
        r.format = AnswerReader::Format::BaiduSug;
      else
        Problem(*read, "\"" + read->text +
                           "\" is neither a JSON path nor a named reader (classic-suggest, "
                           "baidu-sug)");
      return;
    }
    if (read->kind == Kind::String || read->kind == Kind::Array) {
      ReadPaths(*read, r);
      return;
    }
    if (read->kind != Kind::Object) {
      Problem(*read, "\"read\" must be a JSON path, a list of them, a reader's name or an object");
      return;
    }
    const LinedJson* xpath = Find(*read, "xpath");
    const LinedJson* json = Find(*read, "json");
    for (const LinedJson::Member& member : read->members) {
      const bool known =
          xpath ? member.key == "xpath" : member.key == "json" || member.key == "join";
      if (!known) Problem(member.line, "unknown field \"" + member.key + "\" in \"read\"");
    }
    if (xpath) {
      ReadRules(*xpath, r);
    } else if (json) {
      ReadPaths(*json, r);
      if (const LinedJson* join = Find(*read, "join"))
        if (auto text = String(*join, "\"join\""))
          if (auto path = Path(*text, join->line)) r.join = std::move(path);
    } else {
      Problem(*read, "\"read\" needs \"json\" or \"xpath\"");
    }
  }

  void ReadPaths(const LinedJson& value, AnswerReader& r) {
    r.format = AnswerReader::Format::Json;
    const auto texts = Strings(value, "a JSON reader");
    for (const auto& [text, line] : texts)
      if (auto path = Path(text, line)) r.paths.push_back(std::move(*path));
    if (texts.empty()) Problem(value, "a JSON reader needs at least one path");
  }

  void ReadRules(const LinedJson& value, AnswerReader& r) {
    r.format = AnswerReader::Format::Html;
    const std::vector<LinedJson> one = {value};
    const std::vector<LinedJson>& list = value.kind == Kind::Array ? value.items : one;
    for (const LinedJson& rule : list) {
      AnswerReader::HtmlRule made;
      const LinedJson* select = rule.kind == Kind::Object ? Find(rule, "xpath") : &rule;
      if (!select || select->kind != Kind::String) {
        Problem(rule, "an xpath rule is an expression or {\"xpath\": …, \"json\": …}");
        continue;
      }
      made.select = XPath(select->text, select->line);
      for (const LinedJson::Member& member : rule.members) {
        if (member.key == "xpath") continue;
        if (member.key == "json" && member.value.kind == Kind::String)
          made.json = Path(member.value.text, member.value.line);
        else
          Problem(member.line, "an xpath rule holds \"xpath\" and maybe \"json\" (a path)");
      }
      if (made.select) r.rules.push_back(std::move(made));
    }
    if (list.empty()) Problem(value, "\"xpath\" needs at least one expression");
  }

  void ReadEmptyOk(const LinedJson& d, Source& s) {
    const LinedJson* empty = Find(d, "empty_ok");
    if (!empty) return;
    for (const auto& [shape, line] : Strings(*empty, "\"empty_ok\"")) {
      if (shape == kNoBlock) {
        s.reader.noBlockOk = true;
      } else if (shape.rfind('$', 0) == 0) {
        if (auto path = Path(shape, line)) s.reader.absentOk.push_back(path->Text());
      } else {
        Problem(line, "\"empty_ok\" holds JSON paths and \"no-block\"");
      }
    }
  }

  void ReadBlocked(const LinedJson& d, Source& s) {
    const LinedJson* blocked = Find(d, "blocked");
    if (!blocked) return;
    if (blocked->kind != Kind::Object) {
      Problem(*blocked, "\"blocked\" must be an object");
      return;
    }
    BlockMarks& m = s.blocked;
    auto texts = [](const std::vector<std::pair<std::string, int>>& strings) {
      std::vector<std::string> out;
      for (const auto& [text, line] : strings) out.push_back(text);
      return out;
    };
    for (const LinedJson::Member& member : blocked->members) {
      const LinedJson& value = member.value;
      const std::string what = "\"" + member.key + "\"";
      if (!kBlockedFields.count(member.key)) {
        Problem(member.line, "unknown field " + what + " in \"blocked\"");
      } else if (member.key == "redirect") {
        m.redirects = texts(Strings(value, what));
      } else if (member.key == "title") {
        m.titles = texts(Strings(value, what));
      } else if (member.key == "element") {
        for (const auto& [text, line] : Strings(value, what))
          if (auto query = XPath(text, line)) m.elements.push_back(std::move(query));
      } else if (member.key == "short_page") {
        ReadShortPage(value, m, texts);
      } else if (value.kind != Kind::Object) {
        Problem(value, "\"json\" must be an object of JSON paths and values");
      } else {
        for (const LinedJson::Member& mark : value.members) {
          auto path = Path(mark.key, mark.line);
          const Kind kind = mark.value.kind;
          if (kind != Kind::String && kind != Kind::Number && kind != Kind::Boolean)
            Problem(mark.value, "a JSON mark waits for a string, a number or true/false");
          else if (path)
            m.json.push_back({std::move(*path), mark.value.text});
        }
      }
    }
  }

  template <typename Texts>
  void ReadShortPage(const LinedJson& value, BlockMarks& m, const Texts& texts) {
    const LinedJson* max = value.kind == Kind::Object ? Find(value, "max_bytes") : nullptr;
    const LinedJson* markers = value.kind == Kind::Object ? Find(value, "markers") : nullptr;
    if (!max || !markers) {
      Problem(value, "\"short_page\" is {\"max_bytes\": N, \"markers\": […]}");
      return;
    }
    const std::optional<long long> bytes = Integer(*max);
    if (!bytes || *bytes <= 0)
      Problem(*max, "\"max_bytes\" must be a positive whole number");
    else
      m.shortPageBytes = static_cast<std::size_t>(*bytes);
    m.shortPageMarkers = texts(Strings(*markers, "\"markers\""));
    for (const LinedJson::Member& member : value.members)
      if (member.key != "max_bytes" && member.key != "markers")
        Problem(member.line, "unknown field \"" + member.key + "\" in \"short_page\"");
  }

  std::string file_;
  DefinitionFile& out_;
  bool ok_ = true;
};

}  // namespace

std::string DefinitionProblem::Text() const {
  return file + ":" + std::to_string(line) + ": " + message;
}

DefinitionFile ReadDefinitions(std::string_view text, const std::string& file) {
  DefinitionFile out;
  std::string error;
  const std::optional<LinedJson> document = ParseLinedJson(text, error);
  if (!document) {
    // "line N: what is wrong"
    int line = 0;
    std::string message = error;
    if (error.rfind("line ", 0) == 0) {
      const std::size_t colon = error.find(": ");
      line = std::atoi(error.c_str() + 5);
      message = colon == std::string::npos ? error : error.substr(colon + 2);
    }
    out.problems.push_back({file, line, "not valid JSON: " + message});
    return out;
  }
  DefinitionReader(file, out).ReadAll(*document);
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
