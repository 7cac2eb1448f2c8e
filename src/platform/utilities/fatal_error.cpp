/*
 * Ends the process after a failed file operation or a broken invariant. A file error's errno
 * becomes a run-time error number, which goes into the report text and, as the code, to
 * EndInOrder. InternalError skips that route: it takes the signal-safe ways out, prints, then
 * takes the one for the logs.
 */
#include "platform/utilities/fatal_error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/utilities/orderly_exit.h"
#include "platform/utilities/way_out.h"

namespace rumo {
namespace {

const char* OperationName(IoOperation operation) {
  switch (operation) {
    case IoOperation::kOpen: return "opening";
    case IoOperation::kCreate: return "creating";
    case IoOperation::kRead: return "reading";
    case IoOperation::kWrite: return "writing";
    case IoOperation::kClose: return "closing";
    case IoOperation::kErase: return "erasing";
  }
  return "using";
}

}  // namespace

int RunTimeErrorFromErrno(int errnoValue, IoOperation operation) {
  switch (errnoValue) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return kAccessDenied;
    default: break;
  }
  // Any other errno is sorted by operation alone: EIO gives 100 for kRead, but 101 for kWrite,
  // kOpen or kClose.
  return operation == IoOperation::kRead ? kDiskReadError : kDiskWriteError;
}

void FatalIoError(IoOperation operation, std::string_view file, int runTimeError, std::string_view reason) {
  std::string text = "Runtime error " + std::to_string(runTimeError) + ": " + OperationName(operation) + " ";
  text.append(file);
  text += ": ";
  text.append(reason);
  EndInOrder({.code = runTimeError}, {.text = std::move(text), .file = std::string(file)});
}

void InternalError(std::string_view what) {
  TakeSignalSafeWaysOut();
  std::fflush(stdout);
  // The precision bounds the read, since a string_view need not end in a null byte.
  std::fprintf(stderr, "Internal error: %.*s\n", static_cast<int>(what.size()), what.data());
  TakeWayOut(WayOut::kLogs);
  std::exit(kInternalError);
}

void FatalIoErrorFromErrno(IoOperation operation, std::string_view file) {
  // Copied first, because later calls may change errno and both number and reason must describe
  // the same failure.
  const int saved = errno;
  FatalIoError(operation, file, RunTimeErrorFromErrno(saved, operation), std::strerror(saved));
}

}  // namespace rumo
