#pragma once
// Where a result came from, shown on the result list: an item's hint gives its chain from
// the seed ("手机 › 手机品牌 › 手机品牌排行"), the source that named it and its depth, and a
// menu command copies the chain of the current item to the clipboard.

#include <QObject>
#include <QString>

namespace lq {
class LqSkinListBox;
}

namespace longtail {

class FilteredListModel;
class PhraseList;

// The hint of item `item` of `list`: the chain on the first line, then the source and the
// depth; a note follows when the chain's first links were deleted from the list.
QString ProvenanceHint(const PhraseList& list, int item);
// The chain alone, as the copy command puts it on the clipboard.
QString ProvenanceChain(const PhraseList& list, int item);

// Shows each result item's provenance as its hint while the mouse rests on it.
class ResultProvenanceHints : public QObject {
 public:
  ResultProvenanceHints(lq::LqSkinListBox* list, const FilteredListModel& view);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  lq::LqSkinListBox* list_;
  const FilteredListModel& view_;
};

}  // namespace longtail
