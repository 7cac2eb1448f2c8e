// What start-up asks of each of the five record files before anything
// reads them: a regular file of exactly its records, so that a short,
// swapped or misplaced file ends the program at once, naming the file and
// what is wrong, rather than mid-call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rumo {

struct RecordFileShape {
  std::string_view shownName;  // "RUMO.SEV", whatever the program is called
  std::string_view holds;      // what its records are, for the report
  std::size_t recordSize;
  std::size_t records;

  [[nodiscard]] constexpr std::size_t Bytes() const { return recordSize * records; }
};

[[nodiscard]] const RecordFileShape& ConfigFileShape();
[[nodiscard]] const RecordFileShape& HostFileShape();
[[nodiscard]] const RecordFileShape& ForumFileShape();
[[nodiscard]] const RecordFileShape& ServiceFileShape();
[[nodiscard]] const RecordFileShape& AptFileShape();

// Nothing when the file is missing or has its shape. A file that is no
// regular file (a directory, a device) ends the program with run-time error
// 5 (access denied), one of another size with 100 (disk read error, what
// reading it would give), the reason saying what it is instead.
void CheckRecordFileShape(const std::string& path, const RecordFileShape& shape);

// The reason for a file of `bytes` bytes where `shape` is wanted; empty
// when the size is right.
[[nodiscard]] std::string RecordFileSizeProblem(std::size_t bytes, const RecordFileShape& shape);

}  // namespace rumo
