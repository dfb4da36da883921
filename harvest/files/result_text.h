#pragma once
// The text result formats written row by row into an output that gathers bytes in a
// buffer and empties it when it is full (an AtomicFileWriter, or a string in memory).

#include <string>
#include <string_view>

#include "harvest/files/result_file.h"

namespace longtail {

// Appends `text` as a JSON string: quoted, with quotes, backslashes and control
// characters escaped; malformed UTF-8 bytes become "?".
void AppendJsonString(std::string& out, std::string_view text);

// Appends `field` as one CSV field: quoted when it holds a comma, quote or line break, and
// behind an apostrophe when a spreadsheet program would take it for a formula.
void AppendCsvField(std::string& out, std::string_view field);

// Appends the bytes of the file before its first row, and of one row.
void AppendResultHead(std::string& out, ResultFormat format, const ResultFileOptions& options);
void AppendResultRow(std::string& out, ResultFormat format, const ResultRow& row);

}  // namespace longtail
