#pragma once
// Which charset an answer is in, and its text in UTF-8. The charset the answer's
// Content-Type declares wins; an HTML page without one may declare it in a <meta>;
// otherwise a byte-order mark, then UTF-8 when the bytes are valid UTF-8, else GB18030.
// Text that does not decode in its charset is refused, never patched up.

#include <optional>
#include <string>
#include <string_view>

namespace longtail {

// The charset parameter of a Content-Type value, lower-cased and unquoted; "" when none.
std::string CharsetOfContentType(std::string_view contentType);

// The charset an HTML page declares in a <meta charset> or <meta http-equiv> tag within
// its first bytes, lower-cased; "" when none.
std::string CharsetOfMeta(std::string_view page);

// True when the first byte after white space (and a UTF-8 byte-order mark) is "<".
bool LooksLikeMarkup(std::string_view body);

// `bytes` in `charset` (a label as services send it: "utf-8", "GBK", "ISO-8859-1", ...)
// as UTF-8; nullopt when the label is unknown or the bytes are not valid in it.
std::optional<std::string> DecodeCharset(std::string_view bytes, std::string_view charset);

// The answer's text as UTF-8, by the rules above; nullopt when it does not decode.
std::optional<std::string> DecodeAnswerText(std::string_view body, std::string_view contentType);

}  // namespace longtail
