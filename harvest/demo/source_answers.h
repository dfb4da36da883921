#pragma once
// The demo service's answers in the format of each source other than the classic pair
// (whose answers demo_service.h writes), in the source's declared encoding: hand-made
// for the services whose answers carry more than the phrases, shaped by the definition's
// reader for the others.

#include <string>
#include <string_view>
#include <vector>

#include "harvest/sources/source.h"

namespace longtail::demo {

// The body a source's service gives for `query` (UTF-8) naming `phrases` (UTF-8).
std::string SourceAnswer(const Source& source, std::string_view query,
                         const std::vector<std::string>& phrases);

// An answer shaped as the source's first JSON path reads it (an OpenSearch array for a
// source that reads no JSON), in the source's encoding.
std::string ShapedAnswer(const Source& source, std::string_view query,
                         const std::vector<std::string>& phrases);

// A results page (UTF-8) whose related searches stand where the source's service puts them:
// 360's div#rs (th > a, under a heading with a feedback link), Sogou's captioned
// table#hint_container; a related source of one's own gets both. No block without phrases.
std::string RelatedPage(const Source& source, std::string_view query,
                        const std::vector<std::string>& phrases);

// The Content-Type that goes with it.
std::string SourceAnswerType(const Source& source);

}  // namespace longtail::demo
