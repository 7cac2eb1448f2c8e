#include "platform/utilities/fatal_error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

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

// Process-wide by necessity, as the ways out are: a fatal error reaches it
// from any depth without a context.
struct FileErrorEndSlot {
  FileErrorEnd end = nullptr;
  void* owner = nullptr;
};
FileErrorEndSlot gFileErrorEnd;

}  // namespace

FileErrorEndGuard::FileErrorEndGuard(FileErrorEnd end, void* owner)
    : previousEnd_(gFileErrorEnd.end), previousOwner_(gFileErrorEnd.owner) {
  gFileErrorEnd = {end, owner};
}

FileErrorEndGuard::~FileErrorEndGuard() { gFileErrorEnd = {previousEnd_, previousOwner_}; }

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
  return operation == IoOperation::kRead ? kDiskReadError : kDiskWriteError;
}

void FatalIoError(IoOperation operation, std::string_view file, int runTimeError, std::string_view reason) {
  // The call ends first, and the report is printed on the user's own
  // screen before the logs are written: if writing them fails as well, its
  // report follows this one.
  TakeSignalSafeWaysOut();
  std::fflush(stdout);
  const std::string report = "Runtime error " + std::to_string(runTimeError) + ": " +
                             OperationName(operation) + " " + std::string(file) + ": " + std::string(reason);
  std::fprintf(stderr, "%s\n", report.c_str());
  TakeWayOut(WayOut::kLogs);
  // Taken once: a second fatal error in the end's own work exits with its number.
  const FileErrorEndSlot end = std::exchange(gFileErrorEnd, FileErrorEndSlot{});
  std::exit(end.end != nullptr ? end.end(end.owner, runTimeError, report) : runTimeError);
}

void InternalError(std::string_view what) {
  TakeSignalSafeWaysOut();
  std::fflush(stdout);
  std::fprintf(stderr, "Internal error: %.*s\n", static_cast<int>(what.size()), what.data());
  TakeWayOut(WayOut::kLogs);
  std::exit(kInternalError);
}

void FatalIoErrorFromErrno(IoOperation operation, std::string_view file) {
  const int saved = errno;
  FatalIoError(operation, file, RunTimeErrorFromErrno(saved, operation), std::strerror(saved));
}

}  // namespace rumo
