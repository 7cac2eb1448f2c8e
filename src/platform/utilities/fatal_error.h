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
// <file>: <reason>" on standard error, writes the held log lines and exits with N.
[[noreturn]] void FatalIoError(IoOperation operation, std::string_view file, int runTimeError,
                               std::string_view reason);

// A broken invariant of the program's own: "Internal error: <what>" on
// standard error, the terminal given back, exit code kInternalError.
inline constexpr int kInternalError = 70;
[[noreturn]] void InternalError(std::string_view what);

// Shorthand for a failed system call: reason and number from errno.
[[noreturn]] void FatalIoErrorFromErrno(IoOperation operation, std::string_view file);

}  // namespace rumo
