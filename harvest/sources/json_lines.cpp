#include "harvest/sources/json_lines.h"

#include <vector>

namespace longtail {
namespace {

// A JSON pointer token: "~" and "/" escaped.
std::string PointerToken(std::string_view key) {
  std::string token;
  for (char c : key) {
    if (c == '~')
      token += "~0";
    else if (c == '/')
      token += "~1";
    else
      token += c;
  }
  return token;
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::map<std::string, int> Run() {
    SkipSpace();
    Value("");
    return lines_;
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') ++line_;
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
      ++pos_;
    }
  }
  // The raw text of a string (escapes left in; keys rarely hold any), past its quotes.
  std::string String() {
    std::string out;
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) out += text_[pos_++];
      out += text_[pos_++];
    }
    ++pos_;
    return out;
  }
  struct Frame {
    std::string pointer;
    bool object;
    int index;
  };

  // Iterative over containers, so deep nesting cannot exhaust the stack.
  void Value(std::string pointer) {
    std::vector<Frame> open;
    std::string at = std::move(pointer);
    while (true) {
      SkipSpace();
      if (pos_ >= text_.size()) return;
      lines_.emplace(at, line_);
      const char c = text_[pos_];
      if (c == '{' || c == '[') {
        ++pos_;
        open.push_back({at, c == '{', 0});
        SkipSpace();
        if (pos_ < text_.size() && (text_[pos_] == '}' || text_[pos_] == ']')) {
          ++pos_;
          open.pop_back();
        } else {
          at = NextMember(open.back());
          continue;
        }
      } else if (c == '"') {
        String();
      } else {
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '}' &&
               text_[pos_] != ']' && text_[pos_] != ' ' && text_[pos_] != '\n' &&
               text_[pos_] != '\r' && text_[pos_] != '\t')
          ++pos_;
      }
      // After a value: "," leads to the next member, a closer ends its container.
      while (true) {
        SkipSpace();
        if (open.empty() || pos_ >= text_.size()) return;
        if (text_[pos_] == ',') {
          ++pos_;
          ++open.back().index;
          at = NextMember(open.back());
          break;
        }
        ++pos_;  // "}" or "]"
        open.pop_back();
      }
    }
  }
  // The pointer of the next member of `frame`, its key (if any) and ":" passed.
  std::string NextMember(const Frame& frame) {
    if (!frame.object) return frame.pointer + "/" + std::to_string(frame.index);
    SkipSpace();
    std::string key = pos_ < text_.size() && text_[pos_] == '"' ? String() : std::string();
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == ':') ++pos_;
    return frame.pointer + "/" + PointerToken(key);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::map<std::string, int> lines_;
};

}  // namespace

std::map<std::string, int> JsonValueLines(std::string_view text) {
  return Scanner(text).Run();
}

int LineOfOffset(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n' ? 1 : 0;
  return line;
}

}  // namespace longtail
