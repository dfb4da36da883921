#pragma once
// A JSON document read into values that remember the line they stand on, so that whoever
// checks a user's file can say where it is wrong.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace longtail {

struct LinedJson {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  int line = 1;
  std::string text;  // a string's value; a number as written
  std::vector<LinedJson> items;
  // An object's members in file order (a repeated key is kept twice).
  struct Member;
  std::vector<Member> members;
};

struct LinedJson::Member {
  std::string key;
  int line = 1;  // the key's line
  LinedJson value;
};

// What a kind is called in an error message: "a string", "an object", ...
const char* KindDescription(LinedJson::Kind kind);

// Parses UTF-8 JSON text; a byte-order mark is skipped, and comments (// and /* */) are
// allowed, so that people can annotate their files. On a syntax error returns nothing and
// sets `error` to "line N: what is wrong".
std::optional<LinedJson> ParseLinedJson(std::string_view text, std::string& error);

}  // namespace longtail
