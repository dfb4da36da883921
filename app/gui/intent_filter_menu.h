#pragma once
// The result list's filter by intent group: a submenu of the result list's menu with a
// check item per group and one that shows every group again. Checked groups add up (a
// phrase in any of them shows), as `--intent question,buying` does on the command line;
// the list itself never changes, so the filter is undone by showing all groups again.
//
// The items carry Names ("intentAllItem", "intent_question", "intent_buying", ...) by
// which tests find them.

#include <QString>
#include <functional>

#include "harvest/intent/intent_classifier.h"
#include "harvest/store/phrase_filter.h"

namespace lq {
class MenuItem;
}

namespace longtail {

// A group's name in the face's language: "疑问", or "Question".
QString IntentGroupCaption(IntentGroup group);

// The condition that shows the phrases in any of `groups`; empty (show everything) for no
// group or for all of them.
PhraseFilter::Condition IntentCondition(IntentGroups groups, const IntentClassifier& classifier);

class IntentFilterMenu {
 public:
  using Apply = std::function<void(PhraseFilter::Condition)>;
  // Adds the submenu to `menu`; `apply` sets the list's group condition. The classifier
  // must outlive the filter.
  IntentFilterMenu(lq::MenuItem& menu, const IntentClassifier& classifier, Apply apply);

  // The groups shown; empty: all.
  IntentGroups chosen() const { return chosen_; }
  // Shows the phrases of `groups` (empty: all) and checks their items.
  void choose(IntentGroups groups);
  // Checks or unchecks one group.
  void toggle(IntentGroup group);

 private:
  void syncChecks();

  const IntentClassifier& classifier_;
  Apply apply_;
  lq::MenuItem* submenu_ = nullptr;
  IntentGroups chosen_;
};

}  // namespace longtail
