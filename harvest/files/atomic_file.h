#pragma once
// Replacing a file so that a crash, a signal or a full disk never leaves a half-written
// file where the previous one was: the new content goes to a temporary file in the same
// folder, written in chunks as it is produced, flushed to disk and then renamed over the
// target. Memory stays at one chunk whatever the file's size.

#include <cstddef>
#include <string>
#include <string_view>

namespace longtail {

// `Cannot create file "<path>". <the system's reason for err>`
std::string CannotCreateFile(const std::string& path, int err);

// The folder a path names its file in ("." for a bare name).
std::string FolderOfPath(const std::string& path);

class AtomicFileWriter {
 public:
  // Bytes gathered before they go to the file.
  static constexpr std::size_t kChunkBytes = std::size_t(1) << 18;

  AtomicFileWriter() = default;
  // Without Commit the temporary file is removed and the target stays as it was.
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary file beside `path`; false with `error` set when it cannot.
  bool Open(const std::string& path, std::string& error);

  // Where the next bytes are gathered; call Flush() or FlushIfFull() after appending.
  std::string& Buffer() { return buffer_; }
  void FlushIfFull() {
    if (buffer_.size() >= kChunkBytes) Flush();
  }
  void Write(std::string_view bytes) {
    buffer_.append(bytes);
    FlushIfFull();
  }
  void Flush();

  // For content another library writes by file name: closes this writer's handle, and
  // the library writes the temporary file at TemporaryPath() before Commit.
  void HandOver();
  const std::string& TemporaryPath() const { return temp_; }

  // Writes what is gathered, syncs and renames over the target. On failure the target is
  // untouched, the temporary file is removed and `error` says why.
  bool Commit(std::string& error);
  // Gives up: the temporary file goes, the target stays.
  void Abandon();

 private:
  std::string path_;
  std::string temp_;
  std::string buffer_;
  int fd_ = -1;
  int error_ = 0;  // the first write error, reported by Commit
  bool handedOver_ = false;
};

// The whole of `bytes` written to `path` with an AtomicFileWriter. On failure the previous
// file is untouched and `error` holds `Cannot create file "<path>". <reason>`.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace longtail
