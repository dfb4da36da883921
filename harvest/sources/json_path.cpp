#include "harvest/sources/json_path.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace longtail {
namespace {

using nlohmann::json;

bool IsKeyByte(char c) {
  return c != '.' && c != '[' && c != ']' && c != ' ' && c != '"' && c != '\'';
}

// The string a leaf stands for: a string, or a list whose first element is one.
const json* LeafString(const json& node) {
  if (node.is_string()) return &node;
  if (node.is_array() && !node.empty() && node.front().is_string()) return &node.front();
  return nullptr;
}

}  // namespace

std::optional<JsonPath> JsonPath::Parse(std::string_view text, std::string& error) {
  JsonPath path;
  if (text.empty() || text[0] != '$') {
    error = std::string("a JSON path starts with $");
    return std::nullopt;
  }
  std::size_t i = 1;
  while (i < text.size()) {
    const std::size_t at = i;
    Step step;
    if (text[i] == '.') {
      std::size_t end = ++i;
      while (end < text.size() && IsKeyByte(text[end])) ++end;
      if (end == i) {
        error = "a name must follow '.' at character " + std::to_string(at + 1);
        return std::nullopt;
      }
      step = {Step::Kind::Member, std::string(text.substr(i, end - i))};
      i = end;
    } else if (text[i] == '[') {
      const std::size_t close = text.find(']', i);
      if (close == std::string_view::npos) {
        error = "'[' at character " + std::to_string(at + 1) + " is not closed";
        return std::nullopt;
      }
      std::string_view inside = text.substr(i + 1, close - i - 1);
      if (inside == "*") {
        step = {Step::Kind::Every, {}, 0};
      } else if (inside.size() >= 2 && (inside.front() == '"' || inside.front() == '\'') &&
                 inside.back() == inside.front()) {
        step = {Step::Kind::Member, std::string(inside.substr(1, inside.size() - 2))};
      } else {
        long n = 0;
        auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), n);
        if (inside.empty() || ec != std::errc() || end != inside.data() + inside.size()) {
          error = std::string(1, '[');
          error.append(inside).append("] at character ").append(std::to_string(at + 1));
          error += " is neither [n], [*] nor [\"name\"]";
          return std::nullopt;
        }
        step = {Step::Kind::Index, {}, n};
      }
      i = close + 1;
    } else {
      error = "unexpected '" + std::string(1, text[i]) + "' at character " + std::to_string(at + 1);
      return std::nullopt;
    }
    path.steps_.push_back(std::move(step));
  }
  return path;
}

std::string JsonPath::TextUpTo(std::size_t steps) const {
  std::string text = "$";
  for (std::size_t i = 0; i < steps && i < steps_.size(); ++i) {
    const Step& s = steps_[i];
    switch (s.kind) {
      case Step::Kind::Member:
        text += '.';
        text += s.key;
        break;
      case Step::Kind::Index:
        text += '[';
        text += std::to_string(s.index);
        text += ']';
        break;
      case Step::Kind::Every:
        text += "[*]";
        break;
    }
  }
  return text;
}

std::string JsonPath::Text() const {
  return TextUpTo(steps_.size());
}

namespace {

bool StringLeaf(const json& node, const JsonPath*, std::vector<std::string>& values) {
  const json* leaf = LeafString(node);
  if (leaf) values.push_back(leaf->get<std::string>());
  return leaf != nullptr;
}

bool JoinedLeaf(const json& node, const JsonPath* parts, std::vector<std::string>& values) {
  JsonPath::Result found = parts->Evaluate(node);
  if (found.fit != JsonPath::Fit::Found) return false;
  std::string joined;
  for (const std::string& part : found.values) joined += part;
  values.push_back(std::move(joined));
  return true;
}

bool ScalarLeaf(const json& node, const JsonPath*, std::vector<std::string>& values) {
  if (node.is_string())
    values.push_back(node.get<std::string>());
  else if (node.is_number() || node.is_boolean())
    values.push_back(node.dump());
  else
    return false;
  return true;
}

}  // namespace

JsonPath::Result JsonPath::EvaluateScalars(const json& answer) const {
  return EvaluateFrom(answer, 0, ScalarLeaf, nullptr);
}

JsonPath::Result JsonPath::Evaluate(const json& answer) const {
  return EvaluateFrom(answer, 0, StringLeaf, nullptr);
}

JsonPath::Result JsonPath::EvaluateJoined(const json& answer, const JsonPath& parts) const {
  return EvaluateFrom(answer, 0, JoinedLeaf, &parts);
}

JsonPath::Result JsonPath::EvaluateFrom(const json& node, std::size_t at, Leaf leaf,
                                        const JsonPath* parts) const {
  Result result;
  if (at == steps_.size()) {
    if (leaf(node, parts, result.values)) result.fit = Fit::Found;
    return result;
  }
  auto absent = [&] {
    result.fit = Fit::Absent;
    result.absentAt = TextUpTo(at + 1);
    return result;
  };
  const Step& step = steps_[at];
  switch (step.kind) {
    case Step::Kind::Member: {
      if (!node.is_object()) return result;
      const auto it = node.find(step.key);
      if (it == node.end() || it->is_null()) return absent();
      return EvaluateFrom(*it, at + 1, leaf, parts);
    }
    case Step::Kind::Index: {
      if (!node.is_array()) return result;
      const long size = static_cast<long>(node.size());
      const long index = step.index < 0 ? size + step.index : step.index;
      if (index < 0 || index >= size || node[static_cast<std::size_t>(index)].is_null())
        return absent();
      return EvaluateFrom(node[static_cast<std::size_t>(index)], at + 1, leaf, parts);
    }
    case Step::Kind::Every: {
      if (!node.is_array()) return result;
      result.fit = Fit::Found;
      bool anyFits = node.empty();
      Result firstMiss;
      for (const json& element : node) {
        Result inner = EvaluateFrom(element, at + 1, leaf, parts);
        if (inner.fit == Fit::Found) {
          anyFits = true;
          for (std::string& v : inner.values) result.values.push_back(std::move(v));
        } else if (firstMiss.absentAt.empty() && inner.fit == Fit::Absent) {
          firstMiss = std::move(inner);
        }
      }
      if (anyFits) return result;
      // No element fits: the list is absent in the sense of its elements' missing member,
      // or of the wrong shape.
      if (firstMiss.fit == Fit::Absent) return firstMiss;
      return Result{};
    }
  }
  return result;
}

}  // namespace longtail

namespace longtail {

json JsonPath::Shape(const std::vector<json>& leaves, const json& filler) const {
  return ShapeFrom(0, leaves, filler);
}

json JsonPath::ShapeFrom(std::size_t at, const std::vector<json>& leaves,
                         const json& filler) const {
  if (at == steps_.size()) return leaves.empty() ? json() : leaves.front();
  const Step& step = steps_[at];
  switch (step.kind) {
    case Step::Kind::Member:
      return json{{step.key, ShapeFrom(at + 1, leaves, filler)}};
    case Step::Kind::Index: {
      const std::size_t before = step.index >= 0 ? static_cast<std::size_t>(step.index) : 0;
      json list = json::array();
      for (std::size_t i = 0; i < before; ++i) list.push_back(filler);
      list.push_back(ShapeFrom(at + 1, leaves, filler));
      return list;
    }
    case Step::Kind::Every: {
      json list = json::array();
      for (const json& leaf : leaves) list.push_back(ShapeFrom(at + 1, {leaf}, filler));
      return list;
    }
  }
  return json();
}

}  // namespace longtail
