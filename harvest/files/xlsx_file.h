#pragma once
// The xlsx result format: a workbook whose sheets hold the columns of csv, a header row
// first, one row a phrase. A sheet takes at most `rowsPerSheet` rows (below the format's
// limit of 1,048,576); a longer list goes on in sheets "phrases 2", "phrases 3", ….
// Written in the library's constant-memory mode, row by row, so memory stays flat.

#include <cstddef>
#include <string>

#include "harvest/files/result_file.h"

namespace longtail {

// Writes the workbook to `path` atomically (a temporary file beside it, then renamed);
// on failure the previous file is untouched and `error` says why. The options' rows per
// sheet, intent lists and kept groups apply.
bool WriteXlsxFile(const std::string& path, const ResultRows& rows, std::string& error,
                   const ResultFileOptions& options = {});

}  // namespace longtail
