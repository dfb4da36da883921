#include "harvest/sources/answer_charset.h"

#include <iconv.h>

#include <array>
#include <cerrno>

#include "text/ascii_case.h"
#include "text/cp936.h"

namespace longtail {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// A <meta> charset counts only this near the start, as browsers look for it.
constexpr std::size_t kMetaScanBytes = 4096;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool IsLabelByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == ':';
}

// The charset token at the start of `text`, after "=", white space and a quote.
std::string LabelAfterEquals(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i >= text.size() || text[i] != '=') return {};
  ++i;
  while (i < text.size() && (IsSpace(text[i]) || text[i] == '"' || text[i] == '\'')) ++i;
  std::size_t end = i;
  while (end < text.size() && IsLabelByte(text[end])) ++end;
  return LowerAsciiLetters(text.substr(i, end - i));
}

// The iconv name of a charset label; the Chinese labels all go to GB18030, which holds
// every code of GBK and GB 2312, and the Latin-1 labels to Windows-1252 as browsers read them.
std::string IconvName(const std::string& label) {
  static constexpr std::array<std::string_view, 9> kChinese = {
      "gbk", "gb2312", "gb_2312-80", "gb18030", "x-gbk", "cp936", "euc-cn", "csgb2312", "chinese"};
  static constexpr std::array<std::string_view, 6> kLatin1 = {"iso-8859-1", "iso8859-1", "latin1",
                                                              "l1",         "us-ascii",  "ascii"};
  for (std::string_view name : kChinese)
    if (label == name) return "GB18030";
  for (std::string_view name : kLatin1)
    if (label == name) return "WINDOWS-1252";
  return label;
}

// Strict conversion: nullopt at the first byte sequence that is not valid in `from`.
std::optional<std::string> Convert(std::string_view bytes, const std::string& from) {
  iconv_t cd = iconv_open("UTF-8", from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(bytes.size() * 2 + 16, '\0');
  char* src = const_cast<char*>(bytes.data());
  std::size_t srcLeft = bytes.size();
  std::size_t written = 0;
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = out.data() + written;
    std::size_t dstLeft = out.size() - written;
    const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    written = out.size() - dstLeft;
    if (rc != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    ok = false;  // an invalid or incomplete sequence
    break;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(written);
  return out;
}

}  // namespace

std::string CharsetOfContentType(std::string_view contentType) {
  const std::string lowered = LowerAsciiLetters(contentType);
  for (std::size_t at = lowered.find("charset"); at != std::string::npos;
       at = lowered.find("charset", at + 1)) {
    // A parameter name: after ";" and white space.
    std::size_t before = at;
    while (before > 0 && IsSpace(lowered[before - 1])) --before;
    if (before == 0 || lowered[before - 1] != ';') continue;
    return LabelAfterEquals(std::string_view(lowered).substr(at + 7));
  }
  return {};
}

std::string CharsetOfMeta(std::string_view page) {
  const std::string head = LowerAsciiLetters(page.substr(0, kMetaScanBytes));
  for (std::size_t meta = head.find("<meta"); meta != std::string::npos;
       meta = head.find("<meta", meta + 5)) {
    const std::size_t end = head.find('>', meta);
    const std::string_view tag = std::string_view(head).substr(meta, end - meta);
    for (std::size_t at = tag.find("charset"); at != std::string_view::npos;
         at = tag.find("charset", at + 7)) {
      std::string label = LabelAfterEquals(tag.substr(at + 7));
      if (!label.empty()) return label;
    }
  }
  return {};
}

bool LooksLikeMarkup(std::string_view body) {
  if (body.substr(0, kUtf8Bom.size()) == kUtf8Bom) body.remove_prefix(kUtf8Bom.size());
  std::size_t i = 0;
  while (i < body.size() && IsSpace(body[i])) ++i;
  return i < body.size() && body[i] == '<';
}

std::optional<std::string> DecodeCharset(std::string_view bytes, std::string_view charset) {
  const std::string label = LowerAsciiLetters(charset);
  if (label == "utf-8" || label == "utf8") {
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
    if (!IsUtf8(bytes)) return std::nullopt;
    return std::string(bytes);
  }
  const std::string name = IconvName(label);
  std::optional<std::string> text = Convert(bytes, name);
  // Windows-1252 leaves five bytes unassigned; ISO-8859-1 reads every byte.
  if (!text && name == "WINDOWS-1252") text = Convert(bytes, "ISO-8859-1");
  return text;
}

std::optional<std::string> DecodeAnswerText(std::string_view body, std::string_view contentType) {
  std::string charset = CharsetOfContentType(contentType);
  if (charset.empty() && LooksLikeMarkup(body)) charset = CharsetOfMeta(body);
  if (!charset.empty()) return DecodeCharset(body, charset);
  if (body.substr(0, 2) == "\xFF\xFE") return DecodeCharset(body.substr(2), "UTF-16LE");
  if (body.substr(0, 2) == "\xFE\xFF") return DecodeCharset(body.substr(2), "UTF-16BE");
  if (body.substr(0, kUtf8Bom.size()) == kUtf8Bom || IsUtf8(body))
    return DecodeCharset(body, "utf-8");
  return DecodeCharset(body, "gb18030");
}

}  // namespace longtail
