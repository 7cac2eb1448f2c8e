#include "pad/run/pad_log_target.h"

#include <fcntl.h>
#include <unistd.h>

#include "core/rts_hold.h"

namespace rumo {

bool OpenLogTarget(Program& program, LogFile& log, const std::string& path) {
  const RtsHold held(program.machine.line);
  log.Close();
  // Tried first, so that LogFile's open, which ends the program on a
  // failure, only meets a file that can be opened.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  log.OpenAppend(path);
  return true;
}

void CloseLogTarget(Program& program, LogFile& log) {
  if (!log.IsOpen()) return;
  const RtsHold held(program.machine.line);
  log.Close();
}

}  // namespace rumo
