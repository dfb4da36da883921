#pragma once
// The framing of a session file: an 8-byte mark and a format version, then records, each
// a type byte, the length of its payload, a CRC-32 over type, length and payload, and the
// payload. A file is written as records and grows by appending records, so a write cut
// short leaves whole records and at most one torn one at the end, which the reader
// recognises and drops. Numbers inside payloads are unsigned LEB128 varints.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace longtail {

inline constexpr std::string_view kSessionMark = "\x89LTSESS\n";
inline constexpr std::size_t kSessionHeadBytes = 12;  // the mark and a 32-bit version
inline constexpr std::size_t kRecordHeadBytes = 9;    // type, length, CRC
// A record the writer makes stays near this size; the reader takes none over the limit.
inline constexpr std::size_t kRecordTargetBytes = std::size_t(1) << 20;
inline constexpr std::size_t kRecordLimitBytes = std::size_t(1) << 24;

enum class RecordType : char {
  Meta = 'M',       // seeds, options, sources and hosts as compact JSON
  Tags = 'T',       // source ids, numbered from 1 in the order they are declared
  Entries = 'E',    // listed phrases with their origins, in list order
  Failed = 'F',     // phrases whose requests failed after every retry
  Positions = 'P',  // where each chain stands; replaces the previous one
};

// The file's first bytes for `version`.
std::string SessionHead(std::uint32_t version);

void AppendVarint(std::string& out, std::uint64_t value);
void AppendSized(std::string& out, std::string_view bytes);  // varint length, then bytes

// Starts a record at the end of `out`; its payload is appended after it, and
// FinishRecord fills in its length and CRC.
std::size_t BeginRecord(std::string& out, RecordType type);
void FinishRecord(std::string& out, std::size_t begin);

// Reads a payload front to back; a read past its end marks it bad and yields zeros.
class PayloadReader {
 public:
  explicit PayloadReader(std::string_view payload) : rest_(payload) {}
  bool AtEnd() const { return rest_.empty(); }
  bool Ok() const { return ok_; }
  std::uint64_t Varint();
  std::uint8_t Byte();
  std::string_view Sized();

 private:
  std::string_view rest_;
  bool ok_ = true;
};

// Reads the records of a session file in order, through a buffer of its own.
class RecordReader {
 public:
  enum class Step {
    Record,   // a whole record is in Type()/Payload()
    End,      // the file ends after the last record
    Torn,     // the rest of the file is a record cut short by a write that never ended
    Damaged,  // a record in the middle does not check, or is impossibly long
    Unreadable,
  };

  explicit RecordReader(int fd) : fd_(fd) {}
  // The file's version, after its mark; false when the file does not start with one.
  bool ReadHead(std::uint32_t& version);
  Step Next();
  RecordType Type() const { return type_; }
  // In the reader's buffer: valid until the next call of Next().
  std::string_view Payload() const { return payload_; }
  // Bytes read up to the end of the last whole record.
  std::uint64_t ValidBytes() const { return valid_; }
  // After Torn: the bytes dropped.
  std::uint64_t TornBytes() const { return torn_; }

 private:
  bool Fill(std::size_t want);  // at least `want` bytes buffered, unless the file ends
  std::size_t Buffered() const { return buffer_.size() - at_; }
  Step TornOrDamaged(std::size_t recordBytes);

  int fd_;
  std::string buffer_;
  std::size_t at_ = 0;
  bool eof_ = false;
  bool readError_ = false;
  RecordType type_ = RecordType::Meta;
  std::string_view payload_;
  std::uint64_t valid_ = 0;
  std::uint64_t torn_ = 0;
};

}  // namespace longtail
