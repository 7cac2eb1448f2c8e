/*
 * Makes an unused run pattern and answers questions about the steps in one.
 */
#include "config/apt_record.h"

#include <algorithm>

#include "config/blank_string.h"
#include "config/unused_entry.h"

namespace rumo {

AptRecord DefaultAptRecord() {
  AptRecord r;
  r.name = BlankString<20>(UnusedEntryName());
  return r;
}

int LastStep(const AptRecord& pattern) { return *std::ranges::max_element(pattern.position); }

bool InRun(const AptRecord& pattern, int slot) {
  // Slots count from 1, so slot 4 is position[3]; slot 0 is out of range.
  return pattern.position[static_cast<std::size_t>(slot - 1)] != 0;
}

}  // namespace rumo
