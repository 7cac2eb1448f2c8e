// The "モデム関連 設定" screen: the five modem slots of the ConfigRecord,
// one at a time, ← and → stepping the slot.
#pragma once

namespace rumo {

struct ConfigRecord;
struct Machine;

// Runs the screen until ESC; changes stay in memory for the caller to write.
// A speed chosen with Return switches the line at once.
void ModemSettings(Machine& machine, ConfigRecord& config);

}  // namespace rumo
