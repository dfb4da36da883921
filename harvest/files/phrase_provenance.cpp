#include "harvest/files/phrase_provenance.h"

namespace longtail {
namespace {

template <typename List>
ResultRow RowAt(const List& list, int index) {
  const PhraseOrigin origin = list.Origin(index);
  return ResultRow{list.View(index),
                   origin.source.Id(),
                   origin.parent.value_or(std::string_view()),
                   origin.depth,
                   {}};
}

template <typename List>
ResultRows Rows(const List& list) {
  return ResultRows(static_cast<std::size_t>(list.Count()),
                    [&list](std::size_t i) { return RowAt(list, static_cast<int>(i)); });
}

}  // namespace

ProvenanceOf ProvenanceIn(const PhraseList& list) {
  return [&list](std::size_t index) {
    const ResultRow row = RowAt(list, static_cast<int>(index));
    return PhraseProvenance{std::string(row.source), std::string(row.parent), row.depth};
  };
}

ResultRows RowsIn(const PhraseList& list) {
  return Rows(list);
}

ResultRows RowsIn(const PhraseList::Snapshot& list) {
  return Rows(list);
}

}  // namespace longtail
