// One run of a PAD file: the program it drives, the lines still to read and
// the state its commands share from one line to the next.
#pragma once

#include <cstddef>
#include <optional>

#include "core/program.h"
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
  PadRunState state;

  // The next line, cut to 255 bytes; nothing at the end of the file.
  [[nodiscard]] std::optional<String255> NextLine() {
    if (lines.AtEnd()) return std::nullopt;
    return lines.ReadLine(kPadLineLength);
  }
};

}  // namespace rumo
