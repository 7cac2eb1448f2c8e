// The run-time error report: a failed operation on one of the program's own
// files ends the process by the orderly exit, with the run-time error number
// as its exit code.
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

// The orderly exit with the report "Runtime error N: <operation> <file>:
// <reason>": every way out (orderly_exit.h), the report on standard error,
// exit code N. Met while an exit is underway, it joins that one: the ways
// out not yet taken are, its report follows, and the first cause stays.
[[noreturn]] void FatalIoError(IoOperation operation, std::string_view file, int runTimeError,
                               std::string_view reason);

// A broken invariant of the program's own: "Internal error: <what>" on
// standard error, the terminal given back, exit code kInternalError.
inline constexpr int kInternalError = 70;
[[noreturn]] void InternalError(std::string_view what);

// Shorthand for a failed system call: reason and number from errno.
[[noreturn]] void FatalIoErrorFromErrno(IoOperation operation, std::string_view file);

}  // namespace rumo
