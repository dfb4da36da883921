#include "app/gui/result_provenance.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "app/gui/ui_language.h"
#include "harvest/sources/source_registry.h"
#include "harvest/store/filtered_list_model.h"
#include "harvest/store/phrase_lineage.h"
#include "skin/controls/skin_list_box.h"

namespace longtail {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("longtail::ResultProvenance", text);
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The source in the face's language; its id when its definition is no longer installed.
QString SourceName(SourceTag tag) {
  if (tag.None()) return Tr("种子词或手动加入的词");
  const Source* source = FindSource(tag.Id());
  if (!source) return FromUtf8(tag.Id());
  return FromUtf8(source->Name(CurrentUiLanguage() == UiLanguage::English));
}

}  // namespace

QString ProvenanceChain(const PhraseList& list, int item) {
  return FromUtf8(LineageOf(list, item).Text());
}

QString ProvenanceHint(const PhraseList& list, int item) {
  const PhraseLineage lineage = LineageOf(list, item);
  QString hint = FromUtf8(lineage.Text()) + QLatin1Char('\n') +
                 Tr("来源：%1　深度：%2").arg(SourceName(lineage.source)).arg(lineage.depth);
  if (lineage.cut) hint += QLatin1Char('\n') + Tr("（链上更早的词已从列表删除）");
  return hint;
}

ResultProvenanceHints::ResultProvenanceHints(lq::LqSkinListBox* list, const FilteredListModel& view)
    : QObject(list), list_(list), view_(view) {
  list_->ListBox()->installEventFilter(this);
}

bool ResultProvenanceHints::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || watched != list_->ListBox()) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  const int row = list_->ItemAtPos(help->pos());
  const int item = row < 0 ? -1 : view_.ItemAt(row);
  if (item < 0) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), ProvenanceHint(view_.List(), item), list_->ListBox());
  }
  return true;
}

}  // namespace longtail
