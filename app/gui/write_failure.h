#pragma once
// Why a file could not be written, in words: the lower layers report a failed write as
// `Cannot create file "<path>". <the system's reason>` (or "Cannot write file"); this reads
// the path and the reason back and names the cause in the window's language (disk full, no
// permission, folder missing, ...), so that one cause reads the same whichever file hit it.

#include <QString>
#include <string>

namespace longtail {

enum class WriteCause {
  DiskFull,
  NoPermission,
  FolderMissing,
  ReadOnly,
  NameTooLong,
  IsFolder,
  DiskError,
  Other,  // a reason the window has no words of its own for: the system's text
};

struct WriteFailure {
  WriteCause cause = WriteCause::Other;
  QString path;    // empty when the text names none
  QString reason;  // the system's words, as reported
};

WriteFailure ReadWriteFailure(const std::string& error);
// The cause in words ("磁盘已满" / "the disk is full"); the system's text for Other.
QString CauseInWords(const WriteFailure& failure);
// "<path>: <cause>" in one line, for a box that names one file.
QString FailureInWords(const WriteFailure& failure);

}  // namespace longtail
