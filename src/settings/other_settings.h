// The "その他 設定" screen: free space for a patrol, mail, the host text on
// screen, PAD disposal, unread reading and the MAIL log's form.
#pragma once

namespace rumo {

struct ConfigRecord;
struct Machine;

// Runs the screen until ESC; changes stay in memory for the caller to write.
void OtherSettings(Machine& machine, ConfigRecord& config);

}  // namespace rumo
