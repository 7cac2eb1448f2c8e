// The run-time error report: a failed operation on one of the program's own
// files ends the process with the run-time error number as its exit code,
// after the line and the terminal have been given back.
#pragma once

#include <string_view>

namespace rumo {

enum class IoOperation { kOpen, kCreate, kRead, kWrite, kClose, kErase };

// Run-time error numbers: the exit codes and report numbers of fatal file
// errors, as users and scripts know them.
enum RunTimeError : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kDiskReadError = 100,
  kDiskWriteError = 101,
};

// The run-time error number for a failed system call's errno.
int RunTimeErrorFromErrno(int errnoValue, IoOperation operation);

// Gives back the line and the terminal, prints "Runtime error N: <operation>
// <file>: <reason>" on standard error, writes the held log lines and exits
// with N, or with what the FileErrorEnd in force gives.
[[noreturn]] void FatalIoError(IoOperation operation, std::string_view file, int runTimeError,
                               std::string_view reason);

// A run started from the command line ends a fatal file error its own way:
// after the held log lines, the end gets the report's text (without its line
// end) and gives the exit code, so that the run can say so in its summary.
using FileErrorEnd = int (*)(void* owner, int runTimeError, std::string_view report);

// An end in force for the life of a scope; the one before it comes back after.
class FileErrorEndGuard {
 public:
  FileErrorEndGuard(FileErrorEnd end, void* owner);
  ~FileErrorEndGuard();
  FileErrorEndGuard(const FileErrorEndGuard&) = delete;
  FileErrorEndGuard& operator=(const FileErrorEndGuard&) = delete;

 private:
  FileErrorEnd previousEnd_;
  void* previousOwner_;
};

// A broken invariant of the program's own: "Internal error: <what>" on
// standard error, the terminal given back, exit code kInternalError.
inline constexpr int kInternalError = 70;
[[noreturn]] void InternalError(std::string_view what);

// Shorthand for a failed system call: reason and number from errno.
[[noreturn]] void FatalIoErrorFromErrno(IoOperation operation, std::string_view file);

}  // namespace rumo
