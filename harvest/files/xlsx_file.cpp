#include "harvest/files/xlsx_file.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "harvest/files/atomic_file.h"
#include "harvest/files/result_intent.h"
#include "text/cp936.h"

namespace longtail {
namespace {

// The longest text a cell holds, in bytes as the library counts them.
constexpr std::size_t kLongestCellText = 32767;

// `text` as valid UTF-8 the library takes: malformed bytes become "?", and text over a
// cell's limit is cut at a character boundary.
std::string_view CellText(std::string_view text, std::string& scratch) {
  if (!IsUtf8(text)) {
    scratch = ValidUtf8(text);
    text = scratch;
  }
  if (text.size() <= kLongestCellText) return text;
  std::size_t end = kLongestCellText;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

class Workbook {
 public:
  Workbook(const std::string& file, const std::string& tmpdir) : tmpdir_(tmpdir) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir_.data();
    book_ = workbook_new_opt(file.c_str(), &options);
  }
  ~Workbook() {
    if (book_) workbook_close(book_);  // only after a failure: Close() clears it
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  bool Opened() const { return book_ != nullptr; }

  bool AddSheet(std::size_t number) {
    const std::string name = number == 1 ? "phrases" : "phrases " + std::to_string(number);
    sheet_ = workbook_add_worksheet(book_, name.c_str());
    row_ = 0;
    return sheet_ != nullptr && WriteHeader();
  }

  bool WriteRow(const ResultRow& row) {
    errno = 0;
    ++row_;
    lxw_col_t col = 0;
    for (const ResultColumn& column : ResultColumns()) {
      const lxw_error status =
          column.number
              ? worksheet_write_number(sheet_, row_, col, double(column.value(row)), nullptr)
              : WriteText(col, column.text(row));
      if (status != LXW_NO_ERROR) return Failed(status);
      ++col;
    }
    return true;
  }

  // Assembles the file; false with the reason on failure.
  bool Close() {
    errno = 0;
    const lxw_error status = workbook_close(book_);
    book_ = nullptr;
    return status == LXW_NO_ERROR || Failed(status);
  }

  const std::string& Why() const { return why_; }

 private:
  bool WriteHeader() {
    lxw_col_t col = 0;
    for (const ResultColumn& column : ResultColumns()) {
      const std::string name(column.name);
      const lxw_error status = worksheet_write_string(sheet_, 0, col++, name.c_str(), nullptr);
      if (status != LXW_NO_ERROR) return Failed(status);
    }
    return true;
  }

  lxw_error WriteText(lxw_col_t col, std::string_view text) {
    // The library takes C strings: an empty field stays an empty cell.
    if (text.empty()) return LXW_NO_ERROR;
    cell_.assign(CellText(text, scratch_));
    // A NUL inside the text would end it early; the rest of the text is kept readable.
    std::replace(cell_.begin(), cell_.end(), '\0', ' ');
    return worksheet_write_string(sheet_, row_, col, cell_.c_str(), nullptr);
  }

  // The system's reason where there is one (a full disk), else the library's.
  bool Failed(lxw_error status) {
    const int err = errno;
    if (why_.empty()) why_ = err != 0 ? std::strerror(err) : lxw_strerror(status);
    return false;
  }

  std::string tmpdir_;
  lxw_workbook* book_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  lxw_row_t row_ = 0;
  std::string cell_, scratch_, why_;
};

}  // namespace

bool WriteXlsxFile(const std::string& path, const ResultRows& rows, std::string& error,
                   const ResultFileOptions& options) {
  const std::size_t rowsPerSheet =
      std::clamp<std::size_t>(options.rowsPerSheet, 1, kXlsxRowsPerSheet);
  const RowIntent intent(ResultFormat::Xlsx, options);
  std::size_t written = 0;
  AtomicFileWriter file;
  if (!file.Open(path, error)) return false;
  file.HandOver();
  bool ok;
  std::string why;
  {
    // The library's own temporary files go beside the target: a temporary folder held in
    // memory would take the memory its constant-memory mode saves.
    Workbook book(file.TemporaryPath(), FolderOfPath(path));
    ok = book.Opened();
    for (std::size_t i = 0, sheet = 0; ok && i < rows.Count(); ++i) {
      ResultRow row = rows.At(i);
      if (!intent.Keep(row)) continue;
      if (written % rowsPerSheet == 0) ok = book.AddSheet(++sheet);
      ok = ok && book.WriteRow(row);
      ++written;
    }
    if (ok && written == 0) ok = book.AddSheet(1);
    ok = ok && book.Close();
    why = book.Why();
  }
  if (!ok) {
    file.Abandon();
    error = "Cannot create file \"" + path + "\". " +
            (why.empty() ? std::string("The workbook could not be started.") : why);
    return false;
  }
  if (!file.Commit(error)) return false;
  if (options.rowsWritten) *options.rowsWritten = written;
  return true;
}

}  // namespace longtail
