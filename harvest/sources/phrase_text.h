#pragma once
// Answer text as it may enter the list: whatever an answer carries around a phrase (HTML
// tags such as <em>, entities such as &amp;, control characters, padding) is taken off.

#include <string>
#include <string_view>

namespace longtail {

// How runs of white space inside the text are kept.
enum class InnerSpace {
  Kept,       // as they are (suggestion answers)
  Collapsed,  // one space per run, as a browser shows HTML text
};

// `text` (UTF-8) without HTML tags (a "<" followed by a letter, "/", "!" or "?" up to the
// next ">"), with entities decoded (named ones, &#N; and &#xN;), control characters made
// spaces, trimmed. Empty when nothing is left.
std::string CleanPhrase(std::string_view text, InnerSpace space = InnerSpace::Kept);

// `text` with <, >, & and " written as entities, as HTML text or an attribute value.
std::string EscapeHtmlText(std::string_view text);

// `text` with HTML entities decoded; an unknown or unterminated one stays as it is.
std::string DecodeHtmlEntities(std::string_view text);

}  // namespace longtail
