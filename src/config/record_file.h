// A file of fixed-size records without header, record n at n x size. The
// program's own files: every failure but a tolerated failed open ends the
// program with the run-time error report.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "config/record_codec.h"

namespace rumo {

class RecordFile {
 public:
  enum class Access { kRead, kReadWrite };

  // Empty when the file cannot be opened: the one failure callers handle.
  static std::optional<RecordFile> Open(const std::string& path, Access access);
  // Creates or empties the file; mode 0600 for files holding secrets.
  static RecordFile Create(const std::string& path, mode_t mode = 0644);

  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // A record that is not all there is a disk read error.
  void Read(std::size_t index, std::span<std::uint8_t> out);
  void Write(std::size_t index, std::span<const std::uint8_t> in);
  void Close();

  template <typename Record>
  Record ReadRecord(std::size_t index) {
    RecordBytes<Record> bytes{};
    Read(index, bytes);
    return Deserialize<Record>(bytes);
  }
  template <typename Record>
  void WriteRecord(std::size_t index, const Record& record) {
    Write(index, Serialize(record));
  }

 private:
  RecordFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

// An existing record file; a failed open is fatal.
RecordFile OpenRecordFile(const std::string& path, RecordFile::Access access);

// One record of an existing file, read or rewritten in place: how RUMO.SEV,
// RUMO.FRM and RUMO.APT are used.
template <typename Record>
Record ReadRecordAt(const std::string& path, std::size_t index) {
  RecordFile file = OpenRecordFile(path, RecordFile::Access::kRead);
  auto record = file.ReadRecord<Record>(index);
  file.Close();
  return record;
}

template <typename Record>
void WriteRecordAt(const std::string& path, std::size_t index, const Record& record) {
  RecordFile file = OpenRecordFile(path, RecordFile::Access::kReadWrite);
  file.WriteRecord(index, record);
  file.Close();
}

}  // namespace rumo
