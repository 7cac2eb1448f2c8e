// A settings table for one of the five slots of a kind (users, modems): its
// frame, the slot's number after the title, ← and → stepping the slot.
#pragma once

#include <span>
#include <string_view>

#include "widgets/setting_table.h"

namespace rumo {

// Runs the table in a frame from (1, 9) around its rows, from row 11; slot is the slot
// shown, which the binding's callables read. The binding's header and
// otherKey are this table's own.
void RunSlotTable(Machine& machine, std::span<const SettingRow> rows, std::string_view title, int& slot,
                  SettingBinding binding);

}  // namespace rumo
