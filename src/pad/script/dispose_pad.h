// What becomes of the file PAD after the patrol has run it, so that the next
// patrol does not send the same postings again: kept under a numbered name,
// deleted, or appended to PAD.OLD. No failure loses the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/config_record.h"

namespace rumo {

struct Machine;

enum class PadDisposalEnd : std::uint8_t {
  kNothing,        // no file PAD, or a method that keeps it
  kRenumbered,     // PAD is now PAD.nnn
  kDeleted,        // PAD is gone
  kAppended,       // PAD's lines are in PAD.OLD and PAD is gone
  kNumbersUsedUp,  // PAD.999 exists: PAD stays as it is
  kRenameFailed,   // PAD stays as it is
  kDeleteFailed,   // PAD stays (after an append, also in PAD.OLD)
  kAppendFailed,   // PAD.OLD is as it was and PAD stays
};

// The largest number of the "PAD.nnn" names in dir, plus one: an extension
// of one to three digits is its number, any other counts as 0. -1 when dir
// cannot be listed.
[[nodiscard]] int NextPadNumber(std::string_view dir);

// "PAD." + n as three digits.
[[nodiscard]] std::string NumberedPadName(int n);

// Disposes of dir + "PAD" (dir ends in "/") by method; every name is dir +
// a name of its own. Appending writes PAD's bytes whole, a CR LF added when
// its last line has no end, and synced before PAD is removed; a failed
// append cuts PAD.OLD back to its old length.
PadDisposalEnd DisposePad(std::uint8_t method, std::string_view dir);

// A red message box for the ends that left PAD in place; nothing otherwise.
void ShowPadDisposalFailure(Machine& machine, PadDisposalEnd end);

}  // namespace rumo
