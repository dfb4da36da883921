#include "harvest/sources/html_document.h"

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <climits>
#include <mutex>

#include "harvest/sources/phrase_text.h"

namespace longtail {
namespace {

void Silent(void*, const char*, ...) {}
void SilentStructured(void*, xmlErrorPtr) {}

// The library is set up once; its complaints about bad pages and expressions are not
// the user's business (the caller reports what it makes of them).
void PrepareLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlThrDefSetGenericErrorFunc(nullptr, Silent);
    xmlThrDefSetStructuredErrorFunc(nullptr, SilentStructured);
  });
  xmlSetGenericErrorFunc(nullptr, Silent);
  xmlSetStructuredErrorFunc(nullptr, SilentStructured);
}

std::string FromXml(const xmlChar* text) {
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

std::string NodeText(xmlNodePtr node) {
  switch (node->type) {
    case XML_ATTRIBUTE_NODE:
    case XML_ELEMENT_NODE: {
      xmlChar* content = xmlNodeGetContent(node);
      std::string text = FromXml(content);
      xmlFree(content);
      return text;
    }
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
      return FromXml(node->content);
    default:
      return {};
  }
}

struct XPathResult {
  XPathResult(void* doc, void* compiled) {
    context = xmlXPathNewContext(static_cast<xmlDocPtr>(doc));
    if (context) object = xmlXPathCompiledEval(static_cast<xmlXPathCompExprPtr>(compiled), context);
  }
  ~XPathResult() {
    if (object) xmlXPathFreeObject(object);
    if (context) xmlXPathFreeContext(context);
  }
  xmlXPathContextPtr context = nullptr;
  xmlXPathObjectPtr object = nullptr;
};

}  // namespace

std::shared_ptr<const XPathQuery> XPathQuery::Compile(std::string_view expression,
                                                      std::string& error) {
  PrepareLibrary();
  const std::string text(expression);
  xmlXPathCompExprPtr compiled = xmlXPathCompile(reinterpret_cast<const xmlChar*>(text.c_str()));
  if (!compiled) {
    error = "not a valid XPath expression: " + text;
    return nullptr;
  }
  return std::shared_ptr<const XPathQuery>(new XPathQuery(text, compiled));
}

XPathQuery::~XPathQuery() {
  xmlXPathFreeCompExpr(static_cast<xmlXPathCompExprPtr>(compiled_));
}

HtmlDocument::HtmlDocument(std::string_view utf8) : doc_(nullptr) {
  PrepareLibrary();
  if (utf8.size() > static_cast<std::size_t>(INT_MAX)) return;
  const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                      HTML_PARSE_NONET | HTML_PARSE_COMPACT | HTML_PARSE_IGNORE_ENC;
  doc_ = htmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8", options);
}

HtmlDocument::~HtmlDocument() {
  if (doc_) xmlFreeDoc(static_cast<xmlDocPtr>(doc_));
}

std::string HtmlDocument::Title() const {
  static const std::shared_ptr<const XPathQuery> title = [] {
    std::string error;
    return XPathQuery::Compile("(//title)[1]", error);
  }();
  const std::vector<std::string> texts = Texts(*title);
  return texts.empty() ? std::string() : CleanPhrase(texts.front(), InnerSpace::Collapsed);
}

std::vector<std::string> HtmlDocument::Texts(const XPathQuery& query) const {
  std::vector<std::string> texts;
  if (!doc_) return texts;
  PrepareLibrary();
  XPathResult result(doc_, query.compiled_);
  const xmlXPathObjectPtr object = result.object;
  if (!object) return texts;
  if (object->type == XPATH_STRING) {
    texts.push_back(FromXml(object->stringval));
  } else if (object->type == XPATH_NODESET && object->nodesetval) {
    const xmlNodeSetPtr nodes = object->nodesetval;
    for (int i = 0; i < nodes->nodeNr; ++i) texts.push_back(NodeText(nodes->nodeTab[i]));
  }
  return texts;
}

bool HtmlDocument::Selects(const XPathQuery& query) const {
  if (!doc_) return false;
  PrepareLibrary();
  XPathResult result(doc_, query.compiled_);
  const xmlXPathObjectPtr object = result.object;
  if (!object) return false;
  switch (object->type) {
    case XPATH_NODESET:
      return object->nodesetval && object->nodesetval->nodeNr > 0;
    case XPATH_BOOLEAN:
      return object->boolval != 0;
    case XPATH_NUMBER:
      return object->floatval != 0;
    case XPATH_STRING:
      return object->stringval && object->stringval[0] != 0;
    default:
      return false;
  }
}

}  // namespace longtail
