#pragma once
// The form phrases and words are compared in: ASCII letters lowered (the project folds
// no other letters), every run of blanks (spaces, tabs, line ends, the ideographic space)
// made one space, none at either end. Everything else, Chinese included, stays as it is.

#include <string>
#include <string_view>

namespace longtail {

// Replaces `out` with the normalized text (its capacity is reused).
void NormalizeIntentText(std::string_view text, std::string& out);

}  // namespace longtail
