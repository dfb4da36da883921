#pragma once
// What a source makes of one answer body: its phrases, or why it has none. The body is
// decoded by the charset rules (answer_charset.h), checked against the service's own
// verification marks, then read by the source's reader; the phrases come out cleaned of
// tags, entities and control characters, empty ones dropped.

#include <string>
#include <string_view>
#include <vector>

#include "harvest/sources/source.h"

namespace longtail {

enum class AnswerVerdict {
  Answered,      // the answer has the source's shape (perhaps with no phrases)
  WrongShape,    // it does not
  Undecodable,   // its text is not valid in its charset
  Verification,  // it is the service's verification page
};

struct AnswerReading {
  AnswerVerdict verdict = AnswerVerdict::WrongShape;
  std::vector<std::string> phrases;  // only when answered
};

// Reads `body`, the whole answer to a request about `askedPhrase` that came with the
// Content-Type `contentType` ("" when none).
AnswerReading ReadAnswer(const Source& source, std::string_view body, std::string_view contentType,
                         std::string_view askedPhrase);

}  // namespace longtail
