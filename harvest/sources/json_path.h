#pragma once
// The small JSON path language of the source definitions: "$" (the answer), ".key" or
// ["key"] (a member), "[n]" (an element; negative counts from the end) and "[*]" (every
// element), e.g. "$[1][*]", "$.result.tag[*].value", "$.g[*].q".
//
// Under "[*]" an element the rest of the path does not fit is passed over (services mix
// other items into their lists), but a list none of whose elements fits does not have the
// shape. A leaf that is a list whose first element is a string stands for that string, as
// in the OpenSearch items ["phrase", 0, ...].

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace longtail {

class JsonPath {
 public:
  // The path written in `text`; nullopt with `error` saying what is wrong.
  static std::optional<JsonPath> Parse(std::string_view text, std::string& error);

  enum class Fit {
    Found,       // the path leads to strings: `values`
    Absent,      // a member or element on the way is missing or null: `absentAt`
    WrongShape,  // the answer is not built the way the path says
  };
  struct Result {
    Fit fit = Fit::WrongShape;
    std::vector<std::string> values;
    std::string absentAt;  // the path up to the missing step, written as Text() writes it
  };
  Result Evaluate(const nlohmann::json& answer) const;
  // The same, where each node the path leads to is one phrase made of the strings `parts`
  // finds in it, joined without a separator.
  Result EvaluateJoined(const nlohmann::json& answer, const JsonPath& parts) const;
  // The same, where a leaf may be any scalar: a number or true/false as JSON writes it.
  Result EvaluateScalars(const nlohmann::json& answer) const;

  // An answer the path reads `leaves` from: the inverse of Evaluate. Each "[*]" holds one
  // element per leaf; elements in front of an "[n]" are `filler`.
  nlohmann::json Shape(const std::vector<nlohmann::json>& leaves,
                       const nlohmann::json& filler) const;

  // The path, written in the canonical form ("$.a[*][0]").
  std::string Text() const;

 private:
  struct Step {
    enum class Kind { Member, Index, Every } kind;
    std::string key;
    long index = 0;
  };
  // What a node at the end of the path gives; false when it does not fit.
  using Leaf = bool (*)(const nlohmann::json& node, const JsonPath* parts,
                        std::vector<std::string>& values);
  Result EvaluateFrom(const nlohmann::json& node, std::size_t step, Leaf leaf,
                      const JsonPath* parts) const;
  std::string TextUpTo(std::size_t steps) const;
  nlohmann::json ShapeFrom(std::size_t step, const std::vector<nlohmann::json>& leaves,
                           const nlohmann::json& filler) const;

  std::vector<Step> steps_;
};

}  // namespace longtail
