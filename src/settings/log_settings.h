// The "ログ記録 設定" screen: how service logs and the global log are kept,
// and the TELFEE footer.
#pragma once

namespace rumo {

struct ConfigRecord;
struct Machine;

// Runs the screen until ESC; changes stay in memory for the caller to write.
void LogSettings(Machine& machine, ConfigRecord& config);

}  // namespace rumo
