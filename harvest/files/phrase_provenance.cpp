#include "harvest/files/phrase_provenance.h"

#include "harvest/sources/source.h"

namespace longtail {
namespace {

std::string_view SourceIdOf(std::uint8_t number) {
  const std::vector<Source>& sources = AllSources();
  return number > 0 && number <= sources.size() ? std::string_view(sources[number - 1].id)
                                                : std::string_view();
}

template <typename List>
ResultRow RowAt(const List& list, int index) {
  const PhraseOrigin origin = list.Origin(index);
  ResultRow row{list.View(index), SourceIdOf(origin.source), {}, origin.depth};
  if (origin.parent != PhraseOrigin::kNoParent &&
      origin.parent < static_cast<std::uint32_t>(list.Count()))
    row.parent = list.View(static_cast<int>(origin.parent));
  return row;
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
