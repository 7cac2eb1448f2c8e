/*
 * Checks a record file's type and exact size from its metadata, without opening it. A table of
 * five shapes, derived from the record sizes and counts, supplies the expected size. The same
 * table lets the report recognize a file whose size belongs to another kind. CheckRecordFileShape
 * does the file access and ends the program on a mismatch, while RecordFileSizeProblem only builds
 * the text.
 */
#include "config/record_file_shape.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>

#include "config/apt_record.h"
#include "config/config_record.h"
#include "config/forum_record.h"
#include "config/host_record.h"
#include "config/service_record.h"
#include "platform/utilities/fatal_error.h"

namespace rumo {
namespace {

constexpr RecordFileShape kConfig{"RUMO.CFG", "the main settings", ConfigRecord::kSize, 1};
constexpr RecordFileShape kHost{"RUMO.HOS", "access points", HostRecord::kSize, kAccessPoints};
constexpr RecordFileShape kForum{"RUMO.FRM", "unread pointers", ForumRecord::kSize, kServiceRecords};
constexpr RecordFileShape kService{"RUMO.SEV", "services", ServiceRecord::kSize, kServiceRecords};
constexpr RecordFileShape kApt{"RUMO.APT", "run patterns", AptRecord::kSize, kRunPatterns};
// Holds pointers to the very objects the accessors return, which lets the size check skip the
// wanted shape by address. A new kind of file must be added here to be recognized.
constexpr std::array<const RecordFileShape*, 5> kShapes = {&kConfig, &kHost, &kForum, &kService, &kApt};

}  // namespace

const RecordFileShape& ConfigFileShape() { return kConfig; }
const RecordFileShape& HostFileShape() { return kHost; }
const RecordFileShape& ForumFileShape() { return kForum; }
const RecordFileShape& ServiceFileShape() { return kService; }
const RecordFileShape& AptFileShape() { return kApt; }

// A 700-byte file checked as RUMO.SEV gives "700 bytes where RUMO.SEV holds 179100 (100 records of
// 1791 bytes: services)"; the loop then finds a match, since RUMO.HOS is 10 x 70 bytes.
std::string RecordFileSizeProblem(std::size_t bytes, const RecordFileShape& shape) {
  if (bytes == shape.Bytes()) return {};
  const std::string records = shape.records == 1 ? "one record" : std::to_string(shape.records) + " records";
  std::string reason = std::to_string(bytes) + " bytes where " + std::string(shape.shownName) + " holds " +
                       std::to_string(shape.Bytes()) + " (" + records + " of " +
                       std::to_string(shape.recordSize) + " bytes: " + std::string(shape.holds) + ")";
  // The first shape of equal size wins, in table order.
  for (const RecordFileShape* other : kShapes) {
    if (other != &shape && bytes == other->Bytes()) {
      return reason + ": the size of " + std::string(other->shownName) + ", " + std::string(other->holds) +
             " (a file in the wrong place?)";
    }
  }
  // Equality returned at the top, so the size here is either below or above the wanted one.
  return reason + (bytes < shape.Bytes() ? ": cut short" : ": longer than any of its kind");
}

void CheckRecordFileShape(const std::string& path, const RecordFileShape& shape) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // A missing file passes because loading creates it later; other stat failures are fatal.
    if (errno == ENOENT) return;
    FatalIoErrorFromErrno(IoOperation::kOpen, path);
  }
  // Tested before the size, which says nothing about records for a directory or device. stat
  // follows symbolic links, so a link to a regular file passes.
  if (!S_ISREG(st.st_mode)) {
    FatalIoError(IoOperation::kOpen, path, kAccessDenied,
                 std::string(S_ISDIR(st.st_mode) ? "a directory" : "not a regular file") + ", where " +
                     std::string(shape.shownName) + " of " + std::string(shape.holds) + " belongs");
  }
  const std::string problem = RecordFileSizeProblem(static_cast<std::size_t>(st.st_size), shape);
  if (!problem.empty()) FatalIoError(IoOperation::kRead, path, kDiskReadError, problem);
}

}  // namespace rumo
