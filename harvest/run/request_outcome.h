#pragma once
// How a harvest request ended: answered (its phrases count), failed (retried, then the
// chain moves on) or blocked (the service wants a human check or fewer requests: the
// chain pauses and asks the same phrase again). Neither failed nor blocked admits phrases.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "harvest/sources/answer_reading.h"
#include "harvest/sources/block_marks.h"

namespace longtail {

enum class RequestOutcome { Answered, Failed, Blocked };

// Why a request did not count.
enum class OutcomeReason {
  None,
  Verification,  // a human check: verification or captcha page
  TooMany,       // 429
  Forbidden,     // 403
  Unavailable,   // 503
  HttpStatus,    // any other status outside 2xx
  Connection,    // no connection, or the transfer broke down
  TimedOut,      // the deadline passed, or the answer dripped in too slowly
  TooLarge,      // the body was over the size cap
  CutShort,      // the body ended before all of it arrived
  EmptyBody,     // the answer had no body
  Cancelled,     // cancelled after Stop
  WrongShape,    // a body the source's reader does not recognise
  Undecodable,   // a body whose text is not valid in its charset
};

// What the transport reported about one request.
struct ResponseFacts {
  bool completed = false;   // a whole, non-empty body arrived
  long status = 0;          // HTTP status of the last answer; 0 when none came
  std::string finalUrl;     // address of the last answer, after redirects
  bool redirected = false;  // the request was redirected on its way to finalUrl
  std::string contentType;  // of the last answer
  std::optional<std::int64_t> retryAfterSeconds;
  OutcomeReason trouble = OutcomeReason::Connection;  // why it did not complete
};

struct OutcomeVerdict {
  RequestOutcome outcome = RequestOutcome::Answered;
  OutcomeReason reason = OutcomeReason::None;
};

// Judges the transport's facts before the body is read: a blocking status (429, 403, 503)
// or a redirect to one of the service's verification pages (`marks`) is blocked, any other
// status outside 2xx or an incomplete body is failed, else the body still has to be read
// (nullopt).
std::optional<OutcomeVerdict> JudgeTransport(const ResponseFacts& facts, const BlockMarks& marks);

// How a request whose body was read ended.
OutcomeVerdict JudgeReading(AnswerVerdict reading);

// A short text for the status panel, UTF-8 ("要求验证", "连接失败", ...).
std::string OutcomeReasonText(OutcomeReason reason);

}  // namespace longtail
