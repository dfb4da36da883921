#include "harvest/files/session_json.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "harvest/files/session_list_builder.h"

namespace longtail {
namespace {

using Json = nlohmann::ordered_json;

// Thrown for content that parses as JSON but is not a session.
struct NotASession {
  std::string what;
};

void Require(bool ok, std::string what) {
  if (!ok) throw NotASession{std::move(what)};
}

Json Strings(const std::vector<std::string>& items) {
  Json array = Json::array();
  for (const std::string& s : items) array.push_back(s);
  return array;
}

std::vector<std::string> ReadStrings(const Json& array) {
  std::vector<std::string> out;
  for (const Json& s : array) out.push_back(s.get<std::string>());
  return out;
}

void ReadMeta(const Json& j, HarvestSession& s) {
  const Json& options = j.at("options");
  s.seeds = ReadStrings(j.at("seeds"));
  s.broad = options.at("broad").get<bool>();
  s.mustContain = options.at("mustContain").get<bool>();
  s.expansion = options.at("expansion").get<std::string>();
  s.exclude = ReadStrings(options.at("exclude"));
  s.maxDepth = options.at("maxDepth").get<int>();
  Require(s.maxDepth >= 0 && s.maxDepth <= PhraseOrigin::kDeepest, "maxDepth out of range");
  const Json& hosts = j.at("hosts");
  s.endpoints.suggestHost = hosts.at("suggest").get<std::string>();
  s.endpoints.searchHost = hosts.at("search").get<std::string>();
  s.endpoints.bases.clear();
  for (const auto& [id, base] : hosts.at("bases").items())
    s.endpoints.bases[id] = base.get<std::string>();
  s.endpoints.sources = ReadStrings(j.at("sources"));
  for (const std::string& id : s.endpoints.sources)
    Require(FindSource(id) != nullptr, "unknown source '" + id + "'");
}

std::string Damaged(const std::string& name, const std::string& why) {
  return "session file \"" + name + "\" is damaged: " + why;
}

// A session of a newer format than this reader knows.
struct NewerVersion {
  std::int64_t version;
};

// Builds a version 1 session's JSON as it is parsed, all but the entries of its "results",
// which go to the list one by one as each is complete: memory stays that of the list.
class StreamedJsonSession {
 public:
  explicit StreamedJsonSession(PhraseList& list) : list_(list) {}

  const Json& Root() const { return root_; }
  bool ResultsRead() const { return resultsRead_; }

  bool null() { return Value(nullptr); }
  bool boolean(bool value) { return Value(value); }
  bool number_integer(Json::number_integer_t value) { return Value(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Value(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Value(value); }
  bool string(std::string& value) { return Value(std::move(value)); }
  bool binary(Json::binary_t&) { return false; }
  bool key(std::string& key) {
    key_ = std::move(key);
    return true;
  }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

 private:
  struct Container {
    Json value;
    std::string key;  // where it goes in its parent, when that is an object
  };

  bool Open(Json value) {
    const bool results = stack_.size() == 1 && value.is_array() && key_ == "results";
    stack_.push_back({std::move(value), key_});
    if (results) StartResults();
    return true;
  }

  bool Close() {
    Container done = std::move(stack_.back());
    stack_.pop_back();
    if (resultsAt_ != 0 && stack_.size() + 1 == resultsAt_) {
      resultsAt_ = 0;
      resultsRead_ = true;
      std::string why;
      if (!builder_->Finish(why)) throw NotASession{why};
    }
    key_ = std::move(done.key);
    return Value(std::move(done.value));
  }

  bool Value(Json value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return true;
    }
    Json& into = stack_.back().value;
    if (!into.is_array())
      into[key_] = std::move(value);
    else if (stack_.size() == resultsAt_)
      TakeResult(value);
    else
      into.push_back(std::move(value));
    return true;
  }

  // The format, version and seeds come before the results in every file this program
  // wrote; the entries are checked against the seeds as they come.
  void StartResults() {
    const Json& head = stack_.front().value;
    Require(head.value("format", "") == "longtail-session", "not a session");
    const auto version = head.find("version");
    Require(version != head.end() && version->is_number_integer() && *version >= 1, "no version");
    if (*version > 1) throw NewerVersion{version->get<std::int64_t>()};
    const auto seeds = head.find("seeds");
    Require(seeds != head.end() && seeds->is_array(), "its results come before its seeds");
    builder_.emplace(list_, seeds->size());
    resultsAt_ = stack_.size();
  }

  void TakeResult(const Json& item) {
    const std::int64_t index = builder_->Count();
    const std::int64_t parent = item.at("parent").get<std::int64_t>();
    Require(parent >= -1, "entry " + std::to_string(index + 1) + " has a bad parent");
    SessionOrigin origin;
    origin.source = item.at("source").get_ref<const std::string&>();
    origin.parentEntry = parent;
    const std::int64_t depth = item.at("depth").get<std::int64_t>();
    origin.depth = depth < 0 || depth > PhraseOrigin::kDeepest ? -1 : static_cast<int>(depth);
    std::string why;
    if (!builder_->Add(item.at("phrase").get_ref<const std::string&>(), origin, why))
      throw NotASession{why};
  }

  PhraseList& list_;
  std::optional<SessionListBuilder> builder_;
  std::vector<Container> stack_;
  std::string key_;
  std::size_t resultsAt_ = 0;  // the depth of the results array while it is read
  bool resultsRead_ = false;
  Json root_;
};

SessionReadStatus NewerError(const std::string& name, std::int64_t version, std::string& error) {
  error = "session file \"" + name + "\" was written by a newer version (format " +
          std::to_string(version) + "; this one reads up to " + std::to_string(kSessionVersion) +
          ")";
  return SessionReadStatus::Newer;
}

}  // namespace

std::string SessionMetaJson(const HarvestSession& s) {
  Json bases = Json::object();
  for (const auto& [id, base] : s.endpoints.bases) bases[id] = base;
  const Json j = {{"seeds", Strings(s.seeds)},
                  {"options",
                   {{"broad", s.broad},
                    {"mustContain", s.mustContain},
                    {"expansion", s.expansion},
                    {"exclude", Strings(s.exclude)},
                    {"maxDepth", s.maxDepth}}},
                  {"sources", Strings(s.endpoints.sources)},
                  {"hosts",
                   {{"suggest", s.endpoints.suggestHost},
                    {"search", s.endpoints.searchHost},
                    {"bases", bases}}}};
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool ReadSessionMeta(std::string_view json, HarvestSession& session, std::string& why) {
  const Json j = Json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    why = "its settings are not JSON";
    return false;
  }
  try {
    ReadMeta(j, session);
  } catch (const NotASession& e) {
    why = e.what;
    return false;
  } catch (const nlohmann::json::exception&) {
    why = "a setting is missing or of the wrong type";
    return false;
  }
  return true;
}

bool LooksLikeJsonSession(std::string_view bytes) {
  const std::size_t start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes[start] == '{';
}

SessionReadStatus ReadJsonSession(std::istream& in, const std::string& name,
                                  HarvestSession& session, PhraseList& list, std::string& error) {
  StreamedJsonSession streamed(list);
  HarvestSession s;
  try {
    const bool parsed = Json::sax_parse(in, &streamed);
    const Json& j = streamed.Root();
    if (!parsed || !j.is_object() || j.value("format", "") != "longtail-session") {
      error = "session file \"" + name + "\" is not a session or is damaged";
      return SessionReadStatus::Damaged;
    }
    const auto version = j.find("version");
    Require(version != j.end() && version->is_number_integer() && *version >= 1, "no version");
    if (*version > 1) return NewerError(name, version->get<std::int64_t>(), error);
    ReadMeta(j, s);
    Require(streamed.ResultsRead(), "it has no results");
    for (const Json& chain : j.at("chains")) {
      ChainPosition position;
      position.source = chain.at("source").get<std::string>();
      position.next = chain.at("next").get<std::int32_t>();
      Require(FindSource(position.source) != nullptr, "unknown source '" + position.source + "'");
      Require(position.next >= 0 && position.next <= list.Count(), "chain position out of range");
      s.chains.push_back(std::move(position));
    }
    s.failed = ReadStrings(j.at("failed"));
  } catch (const NewerVersion& newer) {
    return NewerError(name, newer.version, error);
  } catch (const NotASession& e) {
    error = Damaged(name, e.what);
    return SessionReadStatus::Damaged;
  } catch (const nlohmann::json::exception&) {
    error = Damaged(name, "a field is missing or of the wrong type");
    return SessionReadStatus::Damaged;
  }
  session = std::move(s);
  return SessionReadStatus::Ok;
}

}  // namespace longtail
