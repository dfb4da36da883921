#include "text/lined_json.h"

#include <cstddef>
#include <iterator>
#include <nlohmann/json.hpp>

namespace longtail {
namespace {

using Json = nlohmann::json;

// Deeper nesting is refused: the tree is freed recursively, and no file of ours needs it.
constexpr std::size_t kMaxDepth = 32;

// Walks the text for the JSON reader and counts the line feeds it has passed, so that each
// value can be given the line it was read on. The reader looks at most one character past
// a token, and only after numbers.
class LineCountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  LineCountingIterator(const char* at, int* lineFeeds) : at_(at), lineFeeds_(lineFeeds) {}
  reference operator*() const { return *at_; }
  LineCountingIterator& operator++() {
    if (*at_ == '\n') ++*lineFeeds_;
    ++at_;
    return *this;
  }
  LineCountingIterator operator++(int) {
    LineCountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const LineCountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  int* lineFeeds_;
};

// Builds the LinedJson tree from the reader's events.
class TreeBuilder {
 public:
  explicit TreeBuilder(const int& lineFeeds) : lineFeeds_(lineFeeds) {}

  bool null() { return Add(LinedJson::Kind::Null, "null"); }
  bool boolean(bool value) { return Add(LinedJson::Kind::Boolean, value ? "true" : "false"); }
  bool number_integer(Json::number_integer_t value) {
    return Add(LinedJson::Kind::Number, std::to_string(value));
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return Add(LinedJson::Kind::Number, std::to_string(value));
  }
  bool number_float(Json::number_float_t, const std::string& written) {
    return Add(LinedJson::Kind::Number, written);
  }
  bool string(std::string& value) { return Add(LinedJson::Kind::String, std::move(value)); }
  bool binary(Json::binary_t&) { return false; }  // text JSON has none
  bool start_object(std::size_t) { return Open(LinedJson::Kind::Object); }
  bool key(std::string& key) {
    key_ = std::move(key);
    keyLine_ = Line();
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(LinedJson::Kind::Array); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error_ = Describe(e.what());
    return false;
  }

  LinedJson& root() { return root_; }
  const std::string& error() const { return error_; }

 private:
  int Line() const { return lineFeeds_ + 1; }

  // The reader's message without its code: "line 3: syntax error while parsing ...".
  std::string Describe(const std::string& what) const {
    const std::string marker = "parse error at line ";
    const std::size_t at = what.find(marker);
    const std::size_t detail = what.find(": ", at);
    if (at == std::string::npos || detail == std::string::npos)
      return "line " + std::to_string(Line()) + ": " + what;
    const std::size_t number = at + marker.size();
    return "line " + what.substr(number, what.find(',', number) - number) + what.substr(detail);
  }

  LinedJson* Add(LinedJson::Kind kind, std::string text) {
    LinedJson* value = &root_;
    if (!open_.empty() && open_.back()->kind == LinedJson::Kind::Array) {
      value = &open_.back()->items.emplace_back();
    } else if (!open_.empty()) {
      LinedJson::Member& member = open_.back()->members.emplace_back();
      member.key = std::move(key_);
      member.line = keyLine_;
      value = &member.value;
    }
    value->kind = kind;
    value->line = Line();
    value->text = std::move(text);
    return value;
  }
  // A container's address stays valid while it is open: only the innermost open container
  // gains elements.
  bool Open(LinedJson::Kind kind) {
    if (open_.size() >= kMaxDepth) {
      error_ = "line " + std::to_string(Line()) + ": lists and objects nest more than " +
               std::to_string(kMaxDepth) + " deep";
      return false;
    }
    open_.push_back(Add(kind, ""));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  const int& lineFeeds_;
  LinedJson root_;
  std::vector<LinedJson*> open_;
  std::string key_;
  int keyLine_ = 1;
  std::string error_;
};

}  // namespace

const char* KindDescription(LinedJson::Kind kind) {
  switch (kind) {
    case LinedJson::Kind::Null:
      return "null";
    case LinedJson::Kind::Boolean:
      return "true or false";
    case LinedJson::Kind::Number:
      return "a number";
    case LinedJson::Kind::String:
      return "a string";
    case LinedJson::Kind::Array:
      return "a list";
    case LinedJson::Kind::Object:
      return "an object";
  }
  return "a value";
}

std::optional<LinedJson> ParseLinedJson(std::string_view text, std::string& error) {
  int lineFeeds = 0;
  TreeBuilder builder(lineFeeds);
  const LineCountingIterator first(text.data(), &lineFeeds);
  const LineCountingIterator last(text.data() + text.size(), &lineFeeds);
  if (!Json::sax_parse(first, last, &builder, nlohmann::detail::input_format_t::json,
                       /*strict=*/true, /*ignore_comments=*/true)) {
    error = builder.error();
    return std::nullopt;
  }
  return std::move(builder.root());
}

}  // namespace longtail
