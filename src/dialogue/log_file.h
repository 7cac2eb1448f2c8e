// LogFile: one append-only text log of the program's own. Lines go out as
// they are (Shift-JIS with their own line ends), each write straight to the
// file; every failure ends the program with the run-time error report.
#pragma once

#include <sys/uio.h>
#include <unistd.h>

#include <span>
#include <string>
#include <string_view>

#include "platform/short_string.h"

namespace rumo {

class LogFile {
 public:
  LogFile() = default;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  // A log still open at the end of the run is closed without a report.
  ~LogFile() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Opens path for appending, creating it empty when it does not exist; a
  // log that was open is closed first.
  void OpenAppend(const std::string& path);
  void Close();

  [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
  [[nodiscard]] const std::string& Path() const { return path_; }

  void Write(std::string_view bytes);
  // The lines in order, in one write.
  void WriteLines(std::span<const String255> lines);

 private:
  void WriteAll(std::span<iovec> parts);

  int fd_ = -1;
  std::string path_;
};

}  // namespace rumo
