#include "harvest/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace longtail {
namespace {

// The mode a newly created file gets, or the mode of the file being replaced, so that
// replacing a file keeps its permissions.
mode_t TargetMode(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename in `folder` durable; a failure here does not undo a completed write.
void SyncFolder(const std::string& folder) {
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd < 0) return;
  ::fsync(dirFd);
  ::close(dirFd);
}

}  // namespace

std::string CannotCreateFile(const std::string& path, int err) {
  return "Cannot create file \"" + path + "\". " + std::strerror(err);
}

std::string FolderOfPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

AtomicFileWriter::~AtomicFileWriter() {
  Abandon();
}

bool AtomicFileWriter::Open(const std::string& path, std::string& error) {
  Abandon();
  path_ = path;
  error_ = 0;
  handedOver_ = false;
  buffer_.clear();
  struct stat st {};
  if (path.empty() || path.back() == '/' ||
      (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
    error = CannotCreateFile(path, EISDIR);
    return false;
  }
  temp_ = FolderOfPath(path) + "/.longtail-XXXXXX";
  fd_ = ::mkstemp(temp_.data());
  if (fd_ < 0) {
    error = CannotCreateFile(path, errno);
    temp_.clear();
    return false;
  }
  if (::fchmod(fd_, TargetMode(path)) != 0) error_ = errno;
  buffer_.reserve(kChunkBytes + kChunkBytes / 4);
  return true;
}

void AtomicFileWriter::Flush() {
  if (fd_ >= 0 && error_ == 0 && !WriteAll(fd_, buffer_.data(), buffer_.size())) error_ = errno;
  buffer_.clear();
}

void AtomicFileWriter::HandOver() {
  Flush();
  if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  handedOver_ = true;
}

bool AtomicFileWriter::Commit(std::string& error) {
  if (temp_.empty()) {
    error = CannotCreateFile(path_, EBADF);
    return false;
  }
  Flush();
  int err = error_;
  if (handedOver_ && err == 0) {
    fd_ = ::open(temp_.c_str(), O_RDONLY);
    if (fd_ < 0) err = errno;
  }
  if (err == 0 && ::fsync(fd_) != 0) err = errno;
  if (fd_ >= 0 && ::close(fd_) != 0 && err == 0) err = errno;
  fd_ = -1;
  if (err == 0 && ::rename(temp_.c_str(), path_.c_str()) != 0) err = errno;
  if (err != 0) {
    Abandon();
    error = CannotCreateFile(path_, err);
    return false;
  }
  temp_.clear();
  buffer_ = std::string();
  SyncFolder(FolderOfPath(path_));
  return true;
}

void AtomicFileWriter::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  buffer_ = std::string();
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  AtomicFileWriter file;
  if (!file.Open(path, error)) return false;
  // Large content goes straight from the caller's bytes, in chunks, without a copy.
  while (!bytes.empty()) {
    const std::size_t n = std::min(bytes.size(), AtomicFileWriter::kChunkBytes);
    file.Buffer().assign(bytes.substr(0, n));
    file.Flush();
    bytes.remove_prefix(n);
  }
  return file.Commit(error);
}

}  // namespace longtail
