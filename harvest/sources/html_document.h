#pragma once
// Results pages read by structure: an HTML page parsed with libxml2's forgiving HTML
// parser, and XPath expressions selecting in it. White space, attribute order, line ends
// and extra wrapper elements do not change what an expression selects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace longtail {

// A compiled XPath expression.
class XPathQuery {
 public:
  // nullptr with `error` when `expression` is not valid XPath.
  static std::shared_ptr<const XPathQuery> Compile(std::string_view expression, std::string& error);
  ~XPathQuery();
  XPathQuery(const XPathQuery&) = delete;
  XPathQuery& operator=(const XPathQuery&) = delete;

  const std::string& Text() const { return text_; }

 private:
  friend class HtmlDocument;
  XPathQuery(std::string text, void* compiled) : text_(std::move(text)), compiled_(compiled) {}
  std::string text_;
  void* compiled_;  // xmlXPathCompExprPtr
};

class HtmlDocument {
 public:
  // Parses `utf8`, an HTML page already decoded to UTF-8.
  explicit HtmlDocument(std::string_view utf8);
  ~HtmlDocument();
  HtmlDocument(const HtmlDocument&) = delete;
  HtmlDocument& operator=(const HtmlDocument&) = delete;

  // False when nothing could be parsed at all.
  bool Ok() const { return doc_ != nullptr; }
  // The text of the page's first <title>, white space collapsed and trimmed.
  std::string Title() const;
  // The raw text of each node `query` selects: an attribute's value, a comment's or text
  // node's content, an element's text; a string result is one text. Nothing for other
  // results.
  std::vector<std::string> Texts(const XPathQuery& query) const;
  // True when `query` selects a node, or gives true, a number other than 0 or a string.
  bool Selects(const XPathQuery& query) const;

 private:
  void* doc_;  // htmlDocPtr
};

}  // namespace longtail
