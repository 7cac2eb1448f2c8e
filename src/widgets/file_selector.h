// The file and directory selector: a directory's entries in a grid of
// columns, the tree and the drives walked with the cursor keys, a file
// chosen with Return and given back with its full path.
#pragma once

#include <string>

#include "widgets/directory_source.h"

namespace rumo {

struct Machine;

// Names are drawn from column x + 15 × column and row y + 1 + row, in a cyan
// frame from column x - 1, row y. columns is at most 5 and rows at least 1.
struct SelectorLayout {
  int x = 0;
  int y = 0;
  int rows = 0;
  int columns = 0;
};
// The two layouts callers use: the large one when SHIFT is held as the
// selection starts.
inline constexpr SelectorLayout kLargeSelector{.x = 4, .y = 1, .rows = 21, .columns = 5};
inline constexpr SelectorLayout kSmallSelector{.x = 37, .y = 5, .rows = 15, .columns = 3};

// The keys: the cursor keys over the grid (↓ and → past the last name go
// back to the first), ROLL UP and ROLL DOWN for the pages, Return to enter
// a directory or choose a file, BS for the parent directory, "L" for a
// drive, "G" for capitals, ESC to leave. startPath is a directory; a relative
// one is taken from the current directory. A directory that cannot be read
// is named in a message and not entered; when it is startPath, nothing is
// chosen. Gives the chosen file's path, or the empty text. A chosen file's
// frame is erased; after ESC it stays for the caller's RestoreScreen.
[[nodiscard]] std::string SelectFile(Machine& machine, const DirectorySource& directories,
                                     const SelectorLayout& layout, const std::string& startPath,
                                     bool capitals);

// SelectFile in the large layout when SHIFT is held, else the small one.
[[nodiscard]] std::string ChooseFile(Machine& machine, const DirectorySource& directories,
                                     const std::string& startPath, bool capitals);

// ChooseFile with the type-ahead flushed first and the screen and the cursor
// as before afterwards, as the senders ask for their file.
[[nodiscard]] std::string ChooseFileKeepingScreen(Machine& machine, const DirectorySource& directories,
                                                  const std::string& startPath, bool capitals);

}  // namespace rumo
