// One run of a PAD file: the program it drives, the lines still to read, the
// state its commands share from one line to the next and the journal of
// what the host has taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/program.h"
#include "dialogue/host_wait.h"
#include "pad/script/pad_journal.h"
#include "pad/script/pad_line_reader.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// Lines of a PAD file are read into 255 bytes; the rest of a longer line is skipped.
inline constexpr std::size_t kPadLineLength = 255;

struct PadRunState {
  bool fastText = false;         // body lines go out without awaiting their echo
  bool logoutRequested = false;  // "#LOGOUT": the file ends and the program logs out
  bool endedAtOnce = false;      // a circle or club refused: the run ends, nothing more is done
  ShortString<50> currentService;
  ShortString<50> jumpTarget;
  ShortString<10> menuItem;
  ShortString<10> roomA;
  ShortString<10> roomB;
  ShortString<10> entryA;  // "#NO=" of "#DOWNLOAD": the file and its part
  ShortString<10> entryB;
  ShortString<127> title;
  ShortString<128> readList;
};

struct PadRun {
  Program& program;
  PadLineReader& lines;
  PadJournal* journal = nullptr;  // none for a file that is run whatever came before
  PadRunState state;
  std::uint32_t commandLine = 0;  // the line of the command being carried out

  // The next line, cut to 255 bytes; nothing at the end of the file.
  [[nodiscard]] std::optional<String255> NextLine() {
    if (lines.AtEnd()) return std::nullopt;
    return lines.ReadLine(kPadLineLength);
  }

  // The host may keep the block's posting or mail from now on: the block
  // read so far counts as taken before any answer, so that it reaches the
  // host once at most.
  void StoreGoesOut() {
    if (journal != nullptr) journal->Storing(commandLine, lines.LinesRead());
  }
  // Right before the command that makes the host keep it, when that
  // command can still go out.
  void BeforeStore() {
    if (!LineGoneOrStopped(program)) StoreGoesOut();
  }
  // The host answered the store: the block is done with.
  void Stored(bool answered) {
    if (journal != nullptr && answered) journal->Taken(lines.LinesRead());
  }
};

}  // namespace rumo
