#include "settings/slot_table.h"

#include <string>

#include "config/config_record.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

constexpr SettingLayout kLayout{.x = 2, .y = 11, .barWidth = 31, .valueWidth = 19};

[[nodiscard]] constexpr int StepSlot(const KeyFlags& flags, int slot) {
  if (flags.left) return (slot + kSlots - 1) % kSlots;
  if (flags.right) return (slot + 1) % kSlots;
  return slot;
}

}  // namespace

void RunSlotTable(Machine& machine, std::span<const SettingRow> rows, std::string_view title, int& slot,
                  SettingBinding binding) {
  Screen& screen = machine.screen;
  const int height = static_cast<int>(rows.size()) + 2;
  DrawFrame(screen, 1, 9, height, 33, 5);
  const std::string shownTitle = Sjis(title);
  const auto header = [&] { WriteText(screen, 2, 10, shownTitle + std::to_string(slot + 1) + "]", kWhite); };
  const auto otherKey = [&] { slot = StepSlot(machine.keyboard.flags, slot); };
  binding.header = header;
  binding.otherKey = otherKey;
  RunSettingTable(machine, kLayout, rows, binding);
  DrawFrame(screen, 1, 9, height, 33, 0);
}

}  // namespace rumo
