#pragma once
// The intent groups in result files: the `intent` column of csv, jsonl and xlsx, and the
// choice of groups a file keeps. Phrases are classified as their rows are written, so a
// list keeps no label per phrase and the labels always follow the lists in use.

#include <string_view>

#include "harvest/files/result_file.h"
#include "harvest/intent/intent_classifier.h"

namespace longtail {

// The label's group names as the column shows them ("buying,question", "other"), from a
// table built once: no text is made per row.
std::string_view IntentColumnText(IntentLabel label);

// Labels rows as a writer takes them, and tells which rows the options keep.
class RowIntent {
 public:
  RowIntent(ResultFormat format, const ResultFileOptions& options);
  // Labels `row` when the format has the column or only some groups are kept; false when
  // the row is not kept.
  bool Keep(ResultRow& row) const {
    if (!classify_) return true;
    row.intent = classifier_.Classify(row.phrase);
    return all_ || row.intent.matches(keep_);
  }

 private:
  const IntentClassifier& classifier_;
  IntentGroups keep_;
  bool all_;
  bool classify_;
};

}  // namespace longtail
