// LogFile: one append-only text log of the program's own. Lines go out as
// they are (Shift-JIS with their own line ends), each write straight to the
// file, or deferred in memory to go out together; every failure ends the
// program with the run-time error report. A log given a ledger notes its
// openings there while a run is recorded.
#pragma once

#include <sys/uio.h>
#include <unistd.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/run_ledger.h"
#include "platform/utilities/short_string.h"

namespace rumo {

class LogFile {
 public:
  LogFile() = default;
  explicit LogFile(RunLedger& ledger) : ledger_(&ledger) {}
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  // A log still open at the end of the run gets its deferred bytes and is
  // closed without a report.
  ~LogFile() {
    if (fd_ < 0) return;
    Flush();
    ::close(fd_);
  }

  // Opens path for appending, creating it empty when it does not exist; a
  // log that was open is closed first.
  void OpenAppend(const std::string& path);
  // Writes the deferred bytes, then closes.
  void Close();

  [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
  [[nodiscard]] const std::string& Path() const { return path_; }
  // A write failed: the log was let go with the bytes it held (until the
  // next OpenAppend).
  [[nodiscard]] bool Failed() const { return failed_; }
  // The room the disk has for this log's writes, whichever file it has
  // open: a write that does not fit fails as on a full disk. For tests of
  // the full disk; unlimited unless set.
  void SetDiskRoom(std::size_t bytes) { diskRoom_ = bytes; }

  // Writes the deferred bytes and then these, in one write, so that the file
  // keeps the order of the calls.
  void Write(std::string_view bytes);

  // Deferred bytes wait in memory for Flush, the next write or Close, so
  // that many lines cost one write. Bytes that do not fit beside the
  // deferred ones make Defer write those first; a caller that must hold the
  // line while the disk works checks Fits and flushes itself.
  void Defer(std::string_view bytes);
  [[nodiscard]] bool Fits(std::size_t bytes) const { return deferred_.size() + bytes <= kDeferCapacity; }
  [[nodiscard]] bool HasDeferred() const { return !deferred_.empty(); }
  void Flush();

 private:
  static constexpr std::size_t kDeferCapacity = std::size_t{64} << 10;

  void WriteAll(std::span<iovec> parts);
  [[noreturn]] void FailWrite(int runTimeError, const char* reason);

  RunLedger* ledger_ = nullptr;
  int fd_ = -1;
  std::string path_;
  std::string deferred_;
  bool failed_ = false;
  std::optional<std::size_t> diskRoom_;
};

}  // namespace rumo
