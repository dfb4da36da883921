#include "harvest/files/session_json.h"

#include <nlohmann/json.hpp>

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

void ReadResults(const Json& results, const HarvestSession& s, PhraseList& list) {
  SessionListBuilder builder(list, s.seeds.size());
  std::string why;
  for (const Json& item : results) {
    const std::int64_t index = builder.Count();
    const std::int64_t parent = item.at("parent").get<std::int64_t>();
    const std::string& phrase = item.at("phrase").get_ref<const std::string&>();
    const std::string& source = item.at("source").get_ref<const std::string&>();
    Require(parent >= -1, "entry " + std::to_string(index + 1) + " has a bad parent");
    SessionOrigin origin;
    origin.source = source;
    origin.parentEntry = parent;
    const std::int64_t depth = item.at("depth").get<std::int64_t>();
    origin.depth = depth < 0 || depth > PhraseOrigin::kDeepest ? -1 : static_cast<int>(depth);
    if (!builder.Add(phrase, origin, why)) throw NotASession{why};
  }
  if (!builder.Finish(why)) throw NotASession{why};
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

SessionReadStatus ReadJsonSession(const std::string& bytes, const std::string& name,
                                  HarvestSession& session, PhraseList& list, std::string& error) {
  const Json j = Json::parse(bytes, nullptr, false);
  if (j.is_discarded() || !j.is_object() || j.value("format", "") != "longtail-session") {
    error = "session file \"" + name + "\" is not a session or is damaged";
    return SessionReadStatus::Damaged;
  }
  const auto version = j.find("version");
  if (version == j.end() || !version->is_number_integer() || *version < 1) {
    error = Damaged(name, "no version");
    return SessionReadStatus::Damaged;
  }
  if (*version > 1) {
    error = "session file \"" + name + "\" was written by a newer version (format " +
            std::to_string(version->get<std::int64_t>()) + "; this one reads up to " +
            std::to_string(kSessionVersion) + ")";
    return SessionReadStatus::Newer;
  }
  HarvestSession s;
  try {
    ReadMeta(j, s);
    ReadResults(j.at("results"), s, list);
    for (const Json& chain : j.at("chains")) {
      ChainPosition position;
      position.source = chain.at("source").get<std::string>();
      position.next = chain.at("next").get<std::int32_t>();
      Require(FindSource(position.source) != nullptr, "unknown source '" + position.source + "'");
      Require(position.next >= 0 && position.next <= list.Count(), "chain position out of range");
      s.chains.push_back(std::move(position));
    }
    s.failed = ReadStrings(j.at("failed"));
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
