#include "harvest/run/request_outcome.h"

#include "harvest/run/status_texts.h"

namespace longtail {
std::optional<OutcomeVerdict> JudgeTransport(const ResponseFacts& facts, const BlockMarks& marks) {
  using R = OutcomeReason;
  switch (facts.status) {
    case 429:
      return OutcomeVerdict{RequestOutcome::Blocked, R::TooMany};
    case 403:
      return OutcomeVerdict{RequestOutcome::Blocked, R::Forbidden};
    case 503:
      return OutcomeVerdict{RequestOutcome::Blocked, R::Unavailable};
    default:
      break;
  }
  // Only where the service sent the client: the request's own address holds the phrase.
  if (facts.redirected && marks.MarksRedirect(facts.finalUrl))
    return OutcomeVerdict{RequestOutcome::Blocked, R::Verification};
  if (!facts.completed) return OutcomeVerdict{RequestOutcome::Failed, facts.trouble};
  if (facts.status < 200 || facts.status > 299)
    return OutcomeVerdict{RequestOutcome::Failed, R::HttpStatus};
  return std::nullopt;
}

OutcomeVerdict JudgeReading(AnswerVerdict reading) {
  switch (reading) {
    case AnswerVerdict::Answered:
      return {RequestOutcome::Answered, OutcomeReason::None};
    case AnswerVerdict::Verification:
      return {RequestOutcome::Blocked, OutcomeReason::Verification};
    case AnswerVerdict::Undecodable:
      return {RequestOutcome::Failed, OutcomeReason::Undecodable};
    case AnswerVerdict::WrongShape:
      break;
  }
  return {RequestOutcome::Failed, OutcomeReason::WrongShape};
}

namespace {

// The reasons of the English status texts.
std::string EnglishReasonText(OutcomeReason reason) {
  switch (reason) {
    case OutcomeReason::None:
      return "";
    case OutcomeReason::Verification:
      return "verification asked";
    case OutcomeReason::TooMany:
      return "too many requests";
    case OutcomeReason::Forbidden:
      return "access denied";
    case OutcomeReason::Unavailable:
      return "service unavailable";
    case OutcomeReason::HttpStatus:
      return "service error";
    case OutcomeReason::Connection:
      return "no connection";
    case OutcomeReason::TimedOut:
      return "timed out";
    case OutcomeReason::TooLarge:
      return "answer too large";
    case OutcomeReason::CutShort:
      return "answer cut short";
    case OutcomeReason::EmptyBody:
      return "empty answer";
    case OutcomeReason::Cancelled:
      return "cancelled";
    case OutcomeReason::WrongShape:
      return "answer not understood";
    case OutcomeReason::Undecodable:
      return "answer in a broken charset";
  }
  return "";
}

}  // namespace

std::string OutcomeReasonText(OutcomeReason reason) {
  if (status::CurrentLanguage() == status::Language::English) return EnglishReasonText(reason);
  switch (reason) {
    case OutcomeReason::None:
      return "";
    case OutcomeReason::Verification:
      return "要求验证";
    case OutcomeReason::TooMany:
      return "请求过多";
    case OutcomeReason::Forbidden:
      return "拒绝访问";
    case OutcomeReason::Unavailable:
      return "服务暂不可用";
    case OutcomeReason::HttpStatus:
      return "服务返回错误";
    case OutcomeReason::Connection:
      return "连接失败";
    case OutcomeReason::TimedOut:
      return "超时";
    case OutcomeReason::TooLarge:
      return "返回内容过大";
    case OutcomeReason::CutShort:
      return "返回内容不完整";
    case OutcomeReason::EmptyBody:
      return "返回内容为空";
    case OutcomeReason::Cancelled:
      return "已取消";
    case OutcomeReason::WrongShape:
      return "返回内容无法识别";
    case OutcomeReason::Undecodable:
      return "返回内容编码有误";
  }
  return "";
}

}  // namespace longtail
