#include "patrol/unread_pointer_setting.h"

namespace rumo {

void UnreadPointerSetting(Program& /*program*/, const AptRecord& /*pattern*/) {
  // Left empty on purpose: the unread pointer setting takes this over.
}

}  // namespace rumo
