// What the block commands of a PAD file share: reading a block's header,
// sending its body, taking what the host has sent meanwhile, and the
// service record whose password a "#JUMP=" service is entered with.
#pragma once

#include <optional>
#include <string_view>

#include "config/service_record.h"
#include "dialogue/drain.h"
#include "pad/run/pad_run.h"
#include "pad/script/pad_command_table.h"
#include "platform/utilities/comma_list.h"
#include "platform/utilities/function_ref.h"
#include "platform/utilities/short_string.h"

namespace rumo {

using PadHeaderLine = FunctionRef<void(std::string_view)>;

// Hands every line up to the one beginning with endPrefix (that one too) to
// onLine; false when the file ended first (the checker reports such files,
// and a block cut off there is not carried out).
[[nodiscard]] bool ReadHeader(PadRun& run, std::string_view endPrefix, PadHeaderLine onLine);

// A line of a block's dialogue, and the host's prompt after it awaited
// whatever ends that wait: a stop or a lost line ends the block at the
// next wait, which returns at once.
void SendStep(Program& program, std::string_view text);

// A block that names its place anew: the service, menu item and rooms of
// the one before are forgotten.
void ForgetPlace(PadRunState& state);
// "J" into the block's service and its menu item, the service shown on the
// status row.
void GoToMenuItem(PadRun& run);

// A body ends at a line that begins with "#END" or is exactly "..".
[[nodiscard]] bool IsBodyEnd(std::string_view line);

// The body lines up to their end (or the end of the file), each sent as a
// line, without awaiting its echo under "#FASTTEXT"; what the host sent is
// taken after every line, the closing one included.
void SendBody(PadRun& run);

// A posting after "W": the title, the body kept out of the global log,
// and the ".." and "G" that end and keep it; the journal counts the block
// as taken from the "G" on.
void SendPosting(PadRun& run, const String255& title);

// The body lines up to their end (or the end of the file), none of them sent.
void SkipBody(PadRun& run);

// The first two items of a header line's comma list (the text behind its
// "#JUMP=", "#MES=", "#OSL=" or "#NO="), each cut to its field.
template <std::size_t kFirst, std::size_t kSecond>
void TakeTwoItems(std::string_view items, ShortString<kFirst>& first, ShortString<kSecond>& second) {
  CommaList list;
  static_cast<void>(SplitCommas(list, items));
  first = list.At(1).View();
  second = list.At(2).View();
}

// Reads the block of a command as the table describes it, carrying nothing out.
void SkipBlock(PadRun& run, const PadCommand& command);

// The first record of RUMO.SEV whose code is code; nothing when none is.
[[nodiscard]] std::optional<ServiceRecord> FindServiceRecord(Program& program, std::string_view code);

// The password a circle or club is entered with: its record's, none (an
// empty line) for one with no record, so that no other one's goes out.
[[nodiscard]] std::string_view PasswordFor(const std::optional<ServiceRecord>& record);

}  // namespace rumo
