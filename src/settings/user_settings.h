// The "ユーザー 設定" screen: the five user slots' IDs and passwords, one
// slot at a time, ← and → stepping the slot.
#pragma once

#include "core/scramble_key.h"

namespace rumo {

struct ConfigRecord;
struct Machine;

// Runs the screen until ESC; changes stay in memory for the caller to write.
// A password is typed blind, shown as "*", and stored only scrambled with
// key; a new one is typed twice, and a stored one is changed only after it
// has been typed again.
void UserSettings(Machine& machine, ConfigRecord& config, const ScrambleKey& key);

}  // namespace rumo
