// The viewer's log names, through the readers' naming.
#include "viewer/viewer_log_name.h"

namespace rumo {

std::optional<std::string> ViewerLogName(const ConfigRecord& config, std::string_view code, LogKind kind,
                                         int level, int room, bool shiftHeld) {
  std::optional<ServiceLogPath> path = ServiceLogName(config, code, kind, level, room, !shiftHeld);
  if (!path) return std::nullopt;
  return std::move(path->file);
}

}  // namespace rumo
