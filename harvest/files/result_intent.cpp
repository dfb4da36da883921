#include "harvest/files/result_intent.h"

#include <array>
#include <string>

namespace longtail {

std::string_view IntentColumnText(IntentLabel label) {
  static const std::array<std::string, 256> names = [] {
    std::array<std::string, 256> all;
    for (unsigned code = 0; code < all.size(); ++code)
      if (auto known = IntentLabel::FromCode(static_cast<std::uint8_t>(code)))
        all[code] = known->names();
    return all;
  }();
  return names[label.code()];
}

RowIntent::RowIntent(ResultFormat format, const ResultFileOptions& options)
    : classifier_(options.intent ? *options.intent : IntentClassifier::BuiltIn()),
      keep_(options.keep),
      all_(options.keep == IntentGroups::All()),
      classify_(!all_ || HasColumns(format)) {}

}  // namespace longtail
