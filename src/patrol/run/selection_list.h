// The rows of the service selection list and their numbering, apart from
// how the list is shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "config/apt_record.h"

namespace rumo {

inline constexpr int kSelectionRows = 100;

struct SelectionRow {
  std::string text;         // Shift-JIS; empty for an empty row
  int slot = 0;             // of the pattern, 1..100; 0 for an empty row
  bool choosable = false;   // may be numbered
  std::uint8_t number = 0;  // its step; 0 when not numbered
};

struct SelectionList {
  std::array<SelectionRow, kSelectionRows> rows;
  std::uint8_t nextNumber = 1;
};

enum class SpaceResult : std::uint8_t { kNone, kNumbered, kUnnumbered, kRefused };

// Space on row r: an unnumbered row takes nextNumber; a numbered row gives
// its number k back and every number above k goes down by one; a row that
// cannot be chosen is refused; an empty row stays as it is.
SpaceResult ToggleNumber(SelectionList& list, int r);

[[nodiscard]] bool AnyNumbered(const SelectionList& list);

// Every position 0, then each numbered row's number in its slot.
void WritePositions(const SelectionList& list, AptRecord& pattern);

}  // namespace rumo
