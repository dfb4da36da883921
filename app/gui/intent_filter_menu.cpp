#include "app/gui/intent_filter_menu.h"

#include <QCoreApplication>

#include "app/gui/ui_language.h"
#include "harvest/store/phrase_list.h"
#include "skin/frame/menu_item.h"

namespace longtail {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("longtail::IntentFilterMenu", text);
}

}  // namespace

QString IntentGroupCaption(IntentGroup group) {
  if (CurrentUiLanguage() != UiLanguage::English)
    return QString::fromUtf8(IntentGroupChineseName(group));
  QString name = QString::fromLatin1(IntentGroupName(group));
  name[0] = name[0].toUpper();
  return name;
}

PhraseFilter::Condition IntentCondition(IntentGroups groups, const IntentClassifier& classifier) {
  if (groups.empty() || groups == IntentGroups::All()) return {};
  return [groups, &classifier](const PhraseList& list, int item) {
    return classifier.Classify(list.View(item)).matches(groups);
  };
}

IntentFilterMenu::IntentFilterMenu(lq::MenuItem& menu, const IntentClassifier& classifier,
                                   Apply apply)
    : classifier_(classifier), apply_(std::move(apply)) {
  submenu_ = menu.Add(Tr("按意图显示"));
  submenu_->Name = QStringLiteral("intentFilterItem");
  lq::MenuItem* all = submenu_->Add(Tr("显示全部"), [this] { choose({}); });
  all->Name = QStringLiteral("intentAllItem");
  all->RadioItem = true;
  submenu_->Add(QStringLiteral("-"));
  for (std::size_t i = 0; i < kIntentGroupCount; ++i) {
    const auto group = static_cast<IntentGroup>(i);
    lq::MenuItem* item = submenu_->Add(IntentGroupCaption(group), [this, group] { toggle(group); });
    item->Name = QStringLiteral("intent_") + QString::fromLatin1(IntentGroupName(group));
  }
  syncChecks();
}

void IntentFilterMenu::choose(IntentGroups groups) {
  // Every group checked shows what no group checked shows: the whole list.
  if (groups == IntentGroups::All()) groups = {};
  chosen_ = groups;
  syncChecks();
  apply_(IntentCondition(chosen_, classifier_));
}

void IntentFilterMenu::toggle(IntentGroup group) {
  IntentGroups groups;
  for (std::size_t i = 0; i < kIntentGroupCount; ++i) {
    const auto g = static_cast<IntentGroup>(i);
    if (chosen_.has(g) != (g == group)) groups.add(g);
  }
  choose(groups);
}

void IntentFilterMenu::syncChecks() {
  submenu_->Find(QStringLiteral("intentAllItem"))->Checked = chosen_.empty();
  for (std::size_t i = 0; i < kIntentGroupCount; ++i) {
    const auto group = static_cast<IntentGroup>(i);
    lq::MenuItem* item =
        submenu_->Find(QStringLiteral("intent_") + QString::fromLatin1(IntentGroupName(group)));
    item->Checked = chosen_.has(group);
  }
}

}  // namespace longtail
