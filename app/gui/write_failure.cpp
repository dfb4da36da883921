#include "app/gui/write_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstring>

namespace longtail {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("longtail::WriteFailure", text);
}

WriteCause CauseOf(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return WriteCause::DiskFull;
    case EACCES:
    case EPERM:
      return WriteCause::NoPermission;
    case ENOENT:
    case ENOTDIR:
      return WriteCause::FolderMissing;
    case EROFS:
      return WriteCause::ReadOnly;
    case ENAMETOOLONG:
      return WriteCause::NameTooLong;
    case EISDIR:
      return WriteCause::IsFolder;
    case EIO:
      return WriteCause::DiskError;
    default:
      return WriteCause::Other;
  }
}

// The error number whose words the reason is; 0 when none is (the writers put the words of
// strerror() there, in this process's locale).
int ErrnoOf(const std::string& reason) {
  for (int err = 1; err < 200; ++err)
    if (reason == std::strerror(err)) return err;
  return 0;
}

}  // namespace

WriteFailure ReadWriteFailure(const std::string& error) {
  WriteFailure failure;
  const std::size_t open = error.find('"');
  const std::size_t close = error.rfind("\". ");
  std::string reason = error;
  if (open != std::string::npos && close != std::string::npos && close > open) {
    failure.path = QDir::toNativeSeparators(
        QString::fromLocal8Bit(error.substr(open + 1, close - open - 1).c_str()));
    reason = error.substr(close + 3);
  }
  failure.reason = QString::fromLocal8Bit(reason.c_str());
  const int err = ErrnoOf(reason);
  failure.cause = err != 0 ? CauseOf(err) : WriteCause::Other;
  return failure;
}

QString CauseInWords(const WriteFailure& failure) {
  switch (failure.cause) {
    case WriteCause::DiskFull:
      return Tr("磁盘已满");
    case WriteCause::NoPermission:
      return Tr("没有在那里写入的权限");
    case WriteCause::FolderMissing:
      return Tr("文件夹不存在");
    case WriteCause::ReadOnly:
      return Tr("磁盘是只读的");
    case WriteCause::NameTooLong:
      return Tr("文件名太长");
    case WriteCause::IsFolder:
      return Tr("这个名字是一个文件夹");
    case WriteCause::DiskError:
      return Tr("磁盘读写出错");
    case WriteCause::Other:
      break;
  }
  return failure.reason;
}

QString FailureInWords(const WriteFailure& failure) {
  if (failure.path.isEmpty()) return CauseInWords(failure);
  return Tr("%1（%2）").arg(failure.path, CauseInWords(failure));
}

}  // namespace longtail
