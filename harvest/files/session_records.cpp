#include "harvest/files/session_records.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace longtail {
namespace {

void PutUint32(char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetUint32(const char* at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<unsigned char>(at[i])) << (8 * i);
  return value;
}

// CRC-32 of a record: its type and length bytes, then its payload.
std::uint32_t RecordCrc(const char* head, std::string_view payload) {
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(head), 5);
  // zlib takes lengths as uInt; records stay far below its limit.
  crc =
      crc32(crc, reinterpret_cast<const Bytef*>(payload.data()), static_cast<uInt>(payload.size()));
  return static_cast<std::uint32_t>(crc);
}

constexpr std::size_t kReadBlock = std::size_t(1) << 20;

}  // namespace

std::string SessionHead(std::uint32_t version) {
  std::string head(kSessionMark);
  head.resize(kSessionHeadBytes);
  PutUint32(head.data() + kSessionMark.size(), version);
  return head;
}

void AppendVarint(std::string& out, std::uint64_t value) {
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
}

void AppendSized(std::string& out, std::string_view bytes) {
  AppendVarint(out, bytes.size());
  out += bytes;
}

std::size_t BeginRecord(std::string& out, RecordType type) {
  const std::size_t begin = out.size();
  out.resize(begin + kRecordHeadBytes);
  out[begin] = static_cast<char>(type);
  return begin;
}

void FinishRecord(std::string& out, std::size_t begin) {
  char* head = out.data() + begin;
  const std::size_t length = out.size() - begin - kRecordHeadBytes;
  PutUint32(head + 1, static_cast<std::uint32_t>(length));
  const std::string_view payload(head + kRecordHeadBytes, length);
  PutUint32(head + 5, RecordCrc(head, payload));
}

std::uint64_t PayloadReader::Varint() {
  std::uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    if (rest_.empty()) break;
    const auto byte = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    value |= std::uint64_t(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
  ok_ = false;
  return 0;
}

std::uint8_t PayloadReader::Byte() {
  if (rest_.empty()) {
    ok_ = false;
    return 0;
  }
  const auto byte = static_cast<std::uint8_t>(rest_.front());
  rest_.remove_prefix(1);
  return byte;
}

std::string_view PayloadReader::Sized() {
  const std::uint64_t size = Varint();
  if (!ok_ || size > rest_.size()) {
    ok_ = false;
    return {};
  }
  const std::string_view bytes = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return bytes;
}

bool RecordReader::Fill(std::size_t want) {
  while (Buffered() < want && !eof_) {
    if (at_ > 0) {
      buffer_.erase(0, at_);
      at_ = 0;
    }
    const std::size_t had = buffer_.size();
    buffer_.resize(had + std::max(kReadBlock, want - had));
    const ssize_t n = ::read(fd_, buffer_.data() + had, buffer_.size() - had);
    if (n < 0 && errno == EINTR) {
      buffer_.resize(had);
      continue;
    }
    buffer_.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0) readError_ = true;
    if (n <= 0) eof_ = true;
  }
  return Buffered() >= want;
}

bool RecordReader::ReadHead(std::uint32_t& version) {
  if (!Fill(kSessionHeadBytes) ||
      std::string_view(buffer_.data() + at_, kSessionMark.size()) != kSessionMark)
    return false;
  version = GetUint32(buffer_.data() + at_ + kSessionMark.size());
  at_ += kSessionHeadBytes;
  valid_ = kSessionHeadBytes;
  return true;
}

// A record that does not check is a write cut short when nothing but zeros follow it (a
// crash can leave a file's end unwritten) or when it is the last thing in the file;
// anything else is damage.
RecordReader::Step RecordReader::TornOrDamaged(std::size_t recordBytes) {
  Fill(recordBytes + 1);
  if (readError_) return Step::Unreadable;
  const bool last = eof_ && Buffered() == recordBytes;
  bool zeros = true;
  for (;;) {
    zeros = zeros && std::all_of(buffer_.begin() + static_cast<std::ptrdiff_t>(at_), buffer_.end(),
                                 [](char c) { return c == 0; });
    torn_ += Buffered();
    at_ = buffer_.size();
    if (!zeros || eof_) break;
    Fill(1);
  }
  if (readError_) return Step::Unreadable;
  return last || zeros ? Step::Torn : Step::Damaged;
}

RecordReader::Step RecordReader::Next() {
  Fill(kRecordHeadBytes);
  if (readError_) return Step::Unreadable;
  if (Buffered() == 0) return Step::End;
  if (Buffered() < kRecordHeadBytes) {
    torn_ = Buffered();
    at_ = buffer_.size();
    return Step::Torn;
  }
  const char* head = buffer_.data() + at_;
  const std::uint32_t length = GetUint32(head + 1);
  if (length > kRecordLimitBytes) return TornOrDamaged(kRecordHeadBytes);
  const std::size_t recordBytes = kRecordHeadBytes + length;
  if (!Fill(recordBytes)) {
    if (readError_) return Step::Unreadable;
    torn_ = Buffered();
    at_ = buffer_.size();
    return Step::Torn;
  }
  head = buffer_.data() + at_;
  const std::string_view payload(head + kRecordHeadBytes, length);
  if (RecordCrc(head, payload) != GetUint32(head + 5)) return TornOrDamaged(recordBytes);
  type_ = static_cast<RecordType>(head[0]);
  payload_ = payload;
  at_ += recordBytes;
  valid_ += recordBytes;
  return Step::Record;
}

}  // namespace longtail
