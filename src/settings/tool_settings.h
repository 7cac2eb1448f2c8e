// The "ツール 設定" screen: the viewers, the five external commands, the PAD
// editor and the Quick VAN program with its options.
#pragma once

namespace rumo {

struct ConfigRecord;
struct Machine;

// Runs the screen until ESC; changes stay in memory for the caller to write.
void ToolSettings(Machine& machine, ConfigRecord& config);

}  // namespace rumo
