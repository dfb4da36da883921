#pragma once
// One writer for a result list in any ResultFormat, used by export, auto-save and the
// tool. Phrases arrive in UTF-8 as the lists hold them; the keyword list converts them to
// code page 936, every other text format is UTF-8, and xlsx is a workbook. Every file is
// replaced atomically and written as it is produced, row by row in chunks, so memory
// stays flat whatever the list's size.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harvest/files/result_format.h"
#include "harvest/intent/intent_group.h"

namespace longtail {

class IntentClassifier;

// Where a listed phrase came from. Empty texts and depth 0 when nothing is known.
struct PhraseProvenance {
  std::string source;  // source id, ASCII
  std::string parent;  // the phrase whose answer named it, UTF-8 like the phrase
  int depth = 0;       // seeds are depth 0
};

// Provenance of the phrase at `index` of the list; an empty function means none known.
using ProvenanceOf = std::function<PhraseProvenance(std::size_t index)>;

// One row of a result file, viewed in place: valid until the next row is asked for.
struct ResultRow {
  std::string_view phrase;
  std::string_view source;  // source id; empty when not known
  std::string_view parent;  // empty for a seed or when not known
  int depth = 0;
  IntentLabel intent;  // set by the writer, from the phrase, as the row is written
};

// The rows a result file is written from, asked for in order, each once.
class ResultRows {
 public:
  using RowAt = std::function<ResultRow(std::size_t index)>;
  ResultRows(std::size_t count, RowAt at) : count_(count), at_(std::move(at)) {}
  std::size_t Count() const { return count_; }
  ResultRow At(std::size_t index) const { return at_(index); }

 private:
  std::size_t count_;
  RowAt at_;
};

// Rows of phrases held in a vector, with their provenance from `provenance` (none when
// empty). Both must outlive the rows.
ResultRows RowsOf(const std::vector<std::string>& phrases, const ProvenanceOf& provenance = {});

// The columns of the tabular formats (csv, jsonl, xlsx), in order: the csv header, the
// jsonl keys and the xlsx header row. A new column is one more entry here and one more
// field of ResultRow.
struct ResultColumn {
  std::string_view name;
  bool number;                                     // written as a number, else as text
  std::string_view (*text)(const ResultRow& row);  // for a text column
  long long (*value)(const ResultRow& row);        // for a number column
};
const std::vector<ResultColumn>& ResultColumns();

// The most data rows one xlsx worksheet takes: the format's row limit less the header.
inline constexpr std::size_t kXlsxRowsPerSheet = 1048576 - 1;

struct ResultFileOptions {
  // csv only: start with a UTF-8 byte-order mark, by which spreadsheet programs know the
  // text is UTF-8 (the window's exports); the tool writes none unless asked.
  bool byteOrderMark = false;
  // xlsx only: data rows per worksheet; a longer list continues on further sheets.
  std::size_t rowsPerSheet = kXlsxRowsPerSheet;
  // The lists the intent column is found by (and `keep` judged by); null: the built-in
  // lists. Must outlive the write.
  const IntentClassifier* intent = nullptr;
  // Only the rows of phrases in one of these groups are written, in any format.
  IntentGroups keep = IntentGroups::All();
  // When set, receives the number of rows written (those kept).
  std::size_t* rowsWritten = nullptr;
};

// Writes the rows to `path` (those `options.keep` keeps), atomically: a failed write keeps the
// previous file and sets `error` to `Cannot create file "<path>". <reason>`.
bool WriteResultFile(const std::string& path, ResultFormat format, const ResultRows& rows,
                     std::string& error, const ResultFileOptions& options = {});
bool WriteResultFile(const std::string& path, ResultFormat format,
                     const std::vector<std::string>& phrases, std::string& error,
                     const ProvenanceOf& provenance = {});

// The whole content of a file in one of the text formats (not xlsx), in memory.
std::string ResultFileBytes(ResultFormat format, const std::vector<std::string>& phrases,
                            const ProvenanceOf& provenance = {},
                            const ResultFileOptions& options = {});

}  // namespace longtail
