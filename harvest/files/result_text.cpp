#include "harvest/files/result_text.h"

#include "text/cp936.h"

namespace longtail {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A spreadsheet program reads a cell starting with one of these as a formula (or, for
// tab and CR, strips them and reads what follows as one), so such a field is written
// behind an apostrophe, which makes the cell plain text.
bool StartsLikeFormula(std::string_view field) {
  if (field.empty()) return false;
  switch (field.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return true;
    default:
      return false;
  }
}

bool NeedsJsonEscape(unsigned char c) {
  return c < 0x20 || c == '"' || c == '\\';
}

void AppendJsonEscape(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    default: {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

// The bytes of the UTF-8 sequence starting `rest`, or 0 when it is not well formed
// (overlong, a surrogate, past U+10FFFF, cut short).
std::size_t Utf8Sequence(std::string_view rest) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (rest.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return length;
}

// Appends `text` escaped as the inside of a JSON string, checking its UTF-8 on the same
// pass; false when it is malformed (what was appended is then of no use).
bool AppendJsonContent(std::string& out, std::string_view text) {
  std::size_t run = 0;  // start of the bytes not yet appended
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = Utf8Sequence(text.substr(i));
      if (length == 0) return false;
      i += length;
      continue;
    }
    if (NeedsJsonEscape(c)) {
      out.append(text.data() + run, i - run);
      AppendJsonEscape(out, c);
      run = i + 1;
    }
    ++i;
  }
  out.append(text.data() + run, text.size() - run);
  return true;
}

void AppendNumber(std::string& out, long long value) {
  char digits[24];
  int n = 0;
  const bool negative = value < 0;
  unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value)
                                  : static_cast<unsigned long long>(value);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  if (negative) out += '-';
  while (n > 0) out += digits[--n];
}

void AppendCsvRow(std::string& out, const ResultRow& row) {
  bool first = true;
  for (const ResultColumn& column : ResultColumns()) {
    if (!first) out += ',';
    first = false;
    if (column.number)
      AppendNumber(out, column.value(row));
    else
      AppendCsvField(out, column.text(row));
  }
  out += "\r\n";
}

void AppendJsonRow(std::string& out, const ResultRow& row) {
  char separator = '{';
  for (const ResultColumn& column : ResultColumns()) {
    out += separator;
    separator = ',';
    out += '"';
    out += column.name;
    out += "\":";
    if (column.number)
      AppendNumber(out, column.value(row));
    else
      AppendJsonString(out, column.text(row));
  }
  out += "}\n";
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += '"';
  if (!AppendJsonContent(out, text)) {
    // Malformed text is rare: mended, then written again.
    out.resize(start + 1);
    AppendJsonContent(out, ValidUtf8(text));
  }
  out += '"';
}

void AppendCsvField(std::string& out, std::string_view field) {
  const bool apostrophe = StartsLikeFormula(field);
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    if (apostrophe) out += '\'';
    out += field;
    return;
  }
  out += '"';
  if (apostrophe) out += '\'';
  std::size_t run = 0;
  for (std::size_t quote; (quote = field.find('"', run)) != std::string_view::npos;
       run = quote + 1) {
    out.append(field.data() + run, quote + 1 - run);
    out += '"';
  }
  out.append(field.data() + run, field.size() - run);
  out += '"';
}

void AppendResultHead(std::string& out, ResultFormat format, const ResultFileOptions& options) {
  switch (format) {
    case ResultFormat::Utf8BomCrLf:
      out += kUtf8Bom;
      return;
    case ResultFormat::Csv: {
      if (options.byteOrderMark) out += kUtf8Bom;
      bool first = true;
      for (const ResultColumn& column : ResultColumns()) {
        if (!first) out += ',';
        first = false;
        out += column.name;
      }
      out += "\r\n";
      return;
    }
    default:
      return;
  }
}

void AppendResultRow(std::string& out, ResultFormat format, const ResultRow& row) {
  switch (format) {
    case ResultFormat::KeywordList:
      out += Utf8ToGb18030(row.phrase);
      out += "\r\n";
      return;
    case ResultFormat::Utf8Lines:
      out += row.phrase;
      out += '\n';
      return;
    case ResultFormat::Utf8BomCrLf:
      out += row.phrase;
      out += "\r\n";
      return;
    case ResultFormat::Csv:
      AppendCsvRow(out, row);
      return;
    case ResultFormat::JsonLines:
      AppendJsonRow(out, row);
      return;
    case ResultFormat::Xlsx:
      return;  // a workbook, not text: see xlsx_file.h
  }
}

}  // namespace longtail
