#include "harvest/sources/script_json.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace longtail {
namespace {

using nlohmann::json;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsIdentifierByte(char c, bool first) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$' ||
         (!first && c >= '0' && c <= '9');
}

// A cursor over script text that passes over white space and comments.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  // Passes white space and /* … */ and // … comments; false at an unclosed comment.
  bool SkipSpace() {
    while (pos_ < text_.size()) {
      if (IsSpace(text_[pos_])) {
        ++pos_;
      } else if (text_.substr(pos_, 2) == "/*") {
        const std::size_t end = text_.find("*/", pos_ + 2);
        if (end == std::string_view::npos) return false;
        pos_ = end + 2;
      } else if (text_.substr(pos_, 2) == "//") {
        const std::size_t end = text_.find('\n', pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
      } else {
        break;
      }
    }
    return true;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  bool TakeWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    if (pos_ + word.size() < text_.size() && IsIdentifierByte(text_[pos_ + word.size()], false))
      return false;
    pos_ += word.size();
    return true;
  }
  // A name and its member steps ("cb", "window.baidu.sug", "jQuery1_2", "YAHOO.apps[0].cb",
  // "window['cb']"); false when none stands here.
  bool TakeCallee() {
    if (!IsIdentifierByte(Peek(), true)) return false;
    while (IsIdentifierByte(Peek(), false)) ++pos_;
    while (true) {
      SkipSpace();
      if (Take('.')) {
        SkipSpace();
        if (!IsIdentifierByte(Peek(), true)) return false;
        while (IsIdentifierByte(Peek(), false)) ++pos_;
      } else if (Take('[')) {
        SkipSpace();
        if (Peek() == '"' || Peek() == '\'') {
          if (!SkipString()) return false;
        } else {
          const std::size_t digits = pos_;
          while (Peek() >= '0' && Peek() <= '9') ++pos_;
          if (pos_ == digits) return false;
        }
        SkipSpace();
        if (!Take(']')) return false;
      } else {
        return true;
      }
    }
  }
  // Passes a bracketed stretch starting here ("(…)", "[…]", "{…}"), with strings inside
  // it; false when it is not closed. Returns the stretch.
  std::optional<std::string_view> TakeBalanced() {
    const std::size_t start = pos_;
    int depth = 0;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '"' || c == '\'') {
        if (!SkipString()) return std::nullopt;
        continue;
      }
      ++pos_;
      if (c == '(' || c == '[' || c == '{') {
        ++depth;
      } else if (c == ')' || c == ']' || c == '}') {
        if (--depth == 0) return text_.substr(start, pos_ - start);
        if (depth < 0) return std::nullopt;
      }
    }
    return std::nullopt;
  }
  // Passes the arguments after the first one up to the call's ")" (not taken).
  bool SkipToCallEnd() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == ')') return true;
      if (c == '"' || c == '\'') {
        if (!SkipString()) return false;
      } else if (c == '(' || c == '[' || c == '{') {
        if (!TakeBalanced()) return false;
      } else if (c == ']' || c == '}') {
        return false;
      } else {
        ++pos_;
      }
    }
    return false;
  }

 private:
  bool SkipString() {
    const char quote = text_[pos_++];
    while (pos_ < text_.size() && text_[pos_] != quote) {
      if (text_[pos_] == '\n') return false;
      pos_ += text_[pos_] == '\\' ? 2 : 1;
    }
    if (pos_ >= text_.size()) return false;
    ++pos_;
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The script literal as JSON: bare keys get quotes, single-quoted strings double ones.
// Strings are copied with their escapes; a "\'" inside becomes "'", and a '"' inside a
// single-quoted string is escaped.
std::string AsJson(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  char lastSignificant = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      out += '"';
      for (++i; i < text.size() && text[i] != c; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
          if (text[i + 1] == '\'') {
            out += '\'';
          } else if (text[i + 1] == 'x' && i + 3 < text.size() && IsHexDigit(text[i + 2]) &&
                     IsHexDigit(text[i + 3])) {
            out += "\\u00";
            out += text[i + 2];
            out += text[i + 3];
            i += 2;
          } else {
            out += '\\';
            out += text[i + 1];
          }
          ++i;
        } else if (text[i] == '"') {
          out += "\\\"";
        } else {
          out += text[i];
        }
      }
      out += '"';
      i = std::min(i + 1, text.size());
      lastSignificant = '"';
      continue;
    }
    if (IsIdentifierByte(c, true) && (lastSignificant == '{' || lastSignificant == ',')) {
      const std::size_t start = i;
      while (i < text.size() && IsIdentifierByte(text[i], false)) ++i;
      std::size_t after = i;
      while (after < text.size() && IsSpace(text[after])) ++after;
      const bool key = after < text.size() && text[after] == ':';
      if (key) out += '"';
      out.append(text.substr(start, i - start));
      if (key) out += '"';
      lastSignificant = 'a';
      continue;
    }
    out += c;
    if (!IsSpace(c)) lastSignificant = c;
    ++i;
  }
  return out;
}

bool ParseValue(std::string_view text, json& value) {
  value = json::parse(text.begin(), text.end(), nullptr, false);
  if (!value.is_discarded()) return true;
  value = json::parse(AsJson(text), nullptr, false);
  return !value.is_discarded();
}

// Passes what may stand after the call: ";", "}" closing an if's block, comments.
bool OnlyTailLeft(Cursor& c) {
  for (int i = 0; i < 3; ++i) {
    if (!c.SkipSpace()) return false;
    if (!c.Take(';') && !c.Take('}')) break;
  }
  return c.SkipSpace() && c.AtEnd();
}

}  // namespace

bool ParseScriptJson(std::string_view text, json& value) {
  Cursor c(text);
  // A byte-order mark, and the ")]}'" guard some services put in front.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") c = Cursor(text = text.substr(3));
  if (!c.SkipSpace()) return false;
  if (c.Peek() == ')' && text.find(")]}'") != std::string_view::npos) {
    const std::size_t guard = text.find(")]}'");
    c = Cursor(text = text.substr(guard + 4));
    if (!c.SkipSpace()) return false;
  }
  if (c.Peek() == '{' || c.Peek() == '[') {
    const auto literal = c.TakeBalanced();
    return literal && OnlyTailLeft(c) && ParseValue(*literal, value);
  }
  // if (typeof cb == 'function') { cb(…); }
  if (c.TakeWord("if")) {
    c.SkipSpace();
    if (c.Peek() != '(' || !c.TakeBalanced()) return false;
    c.SkipSpace();
    c.Take('{');
    c.SkipSpace();
  }
  c.TakeCallee();
  if (!c.Take('(') || !c.SkipSpace()) return false;
  if (c.Peek() != '{' && c.Peek() != '[') return false;
  const auto argument = c.TakeBalanced();
  if (!argument || !c.SkipSpace()) return false;
  if (c.Take(',') && !c.SkipToCallEnd()) return false;
  if (!c.Take(')')) return false;
  return OnlyTailLeft(c) && ParseValue(*argument, value);
}

}  // namespace longtail
