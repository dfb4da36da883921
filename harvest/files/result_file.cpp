#include "harvest/files/result_file.h"

#include "harvest/files/atomic_file.h"
#include "harvest/files/result_intent.h"
#include "harvest/files/result_text.h"
#include "harvest/files/xlsx_file.h"

namespace longtail {

const std::vector<ResultColumn>& ResultColumns() {
  static const std::vector<ResultColumn> columns = {
      {"phrase", false, [](const ResultRow& r) { return r.phrase; }, nullptr},
      {"source", false, [](const ResultRow& r) { return r.source; }, nullptr},
      {"parent", false, [](const ResultRow& r) { return r.parent; }, nullptr},
      {"depth", true, nullptr, [](const ResultRow& r) { return static_cast<long long>(r.depth); }},
      {"intent", false, [](const ResultRow& r) { return IntentColumnText(r.intent); }, nullptr},
  };
  return columns;
}

ResultRows RowsOf(const std::vector<std::string>& phrases, const ProvenanceOf& provenance) {
  // The provenance of the row last asked for lives here, so the row's views stay valid.
  return ResultRows(phrases.size(),
                    [&phrases, &provenance, from = PhraseProvenance{}](std::size_t i) mutable {
                      if (provenance) from = provenance(i);
                      return ResultRow{phrases[i], from.source, from.parent, from.depth, {}};
                    });
}

bool WriteResultFile(const std::string& path, ResultFormat format, const ResultRows& rows,
                     std::string& error, const ResultFileOptions& options) {
  if (format == ResultFormat::Xlsx) return WriteXlsxFile(path, rows, error, options);
  AtomicFileWriter file;
  if (!file.Open(path, error)) return false;
  AppendResultHead(file.Buffer(), format, options);
  const RowIntent intent(format, options);
  std::size_t written = 0;
  for (std::size_t i = 0; i < rows.Count(); ++i) {
    ResultRow row = rows.At(i);
    if (!intent.Keep(row)) continue;
    AppendResultRow(file.Buffer(), format, row);
    ++written;
    file.FlushIfFull();
  }
  if (!file.Commit(error)) return false;
  if (options.rowsWritten) *options.rowsWritten = written;
  return true;
}

bool WriteResultFile(const std::string& path, ResultFormat format,
                     const std::vector<std::string>& phrases, std::string& error,
                     const ProvenanceOf& provenance) {
  return WriteResultFile(path, format, RowsOf(phrases, provenance), error);
}

std::string ResultFileBytes(ResultFormat format, const std::vector<std::string>& phrases,
                            const ProvenanceOf& provenance, const ResultFileOptions& options) {
  std::string bytes;
  AppendResultHead(bytes, format, options);
  const ResultRows rows = RowsOf(phrases, provenance);
  const RowIntent intent(format, options);
  for (std::size_t i = 0; i < rows.Count(); ++i) {
    ResultRow row = rows.At(i);
    if (intent.Keep(row)) AppendResultRow(bytes, format, row);
  }
  return bytes;
}

}  // namespace longtail
