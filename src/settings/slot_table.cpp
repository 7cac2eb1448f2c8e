/*
 * Wraps the general settings table so that it shows one slot at a time, with the slot number held
 * by the caller and read afresh by header and fields after a key has changed it.
 */
#include "settings/slot_table.h"

#include <string>

#include "config/config_record.h"
#include "platform/keys/key.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

constexpr SettingLayout kLayout{.x = 2, .y = 11, .barWidth = 31, .valueWidth = 19};

// Wraps at both ends: of five slots, left from 0 gives (0 + 5 - 1) % 5 = 4 and right from 4 gives
// 0. Adding kSlots first keeps the remainder from going negative.
[[nodiscard]] constexpr int StepSlot(Key key, int slot) {
  if (key == ProgramKey::kLeft) return (slot + kSlots - 1) % kSlots;
  if (key == ProgramKey::kRight) return (slot + 1) % kSlots;
  return slot;
}

}  // namespace

void RunSlotTable(Machine& machine, std::span<const SettingRow> rows, std::string_view title, int& slot,
                  SettingBinding binding) {
  Screen& screen = machine.screen;
  // One row for the title and one for the border: two settings give a height of 4.
  const int height = static_cast<int>(rows.size()) + 2;
  DrawFrame(screen, 1, 9, height, 33, kFrameColour);
  const std::string shownTitle = Sjis(title);
  const auto header = [&] { WriteText(screen, 2, 10, shownTitle + std::to_string(slot + 1) + "]", kWhite); };
  const auto otherKey = [&](Key key) { slot = StepSlot(key, slot); };
  // The binding was passed by value, so setting these two leaves the caller's own untouched.
  binding.header = header;
  binding.otherKey = otherKey;
  RunSettingTable(machine, kLayout, rows, binding);
  DrawFrame(screen, 1, 9, height, 33, kEraseColour);
}

}  // namespace rumo
