// The structure file's fuzz entry: bounds and the write-then-read property.
#include "patrol/structure/structure_fuzz_entry.h"

#include <cstdlib>

#include "patrol/structure/menu_line.h"
#include "patrol/structure/structure_capture_scan.h"
#include "patrol/structure/structure_file_check.h"
#include "patrol/structure/structure_file_lines.h"
#include "patrol/structure/structure_file_reader.h"

namespace rumo {
namespace {

// Drives arbitrary bytes through the reader and the check, then line by line through the capture
// rules, and aborts on the first broken property. The scans keep their state across the lines of
// one input, so later lines meet what earlier ones left. The output is then put together as a
// SIG's file and a board's file, and both are read back and checked.
void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckBounds(const ServiceStructure& s) {
  for (const StructureList& list : s.lists) {
    Require(list.topCount <= kStructureEntries);
    for (const StructureLevel& level : list.levels) Require(level.roomCount <= kStructureEntries);
  }
  for (const std::uint8_t room : s.mfRooms) Require(room <= kStructureEntries);
}

}  // namespace

void FuzzStructureInput(std::string_view bytes) {
  CheckBounds(ReadStructureFile(bytes));
  static_cast<void>(StructureHoldsTogether(bytes));

  MainMenuScan mainMenu;
  ListCapture list;
  LevelCapture level;
  BoardMenuScan board;
  std::string written;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    // The line keeps its LF. For "ab\ncd" the second line asks for 3 bytes from offset 3, and
    // substr clamps that to the 2 that remain.
    const std::string_view line = bytes.substr(start, end + 1 - start);
    start = end + 1;
    const int item = MenuItemNumber(line);
    (void)SplitMenuLine(line, item);
    (void)SplitMenuLine(line, item + 1);
    ScanMainMenuLine(mainMenu, line);
    written += ListCaptureLine(list, line);
    written += LevelCaptureLine(level, line);
    ScanBoardMenuLine(board, line);
  }
  Require(list.count <= kStructureEntries);
  // What the captures write is always the name, the numbers and menu lines,
  // never a bracketed line the host put there.
  // ... and holds together, however the host's lines were garbled.
  const std::string sigFile = MainMenuLines(mainMenu) + ListHeaderLine(list.kind) + written;
  const ServiceStructure head = ReadStructureFile(sigFile);
  Require(head.menuNumbers == mainMenu.menuNumbers);
  // Holds because NameLine and the reader cut at the same capacity and the reader drops only the
  // closing "]".
  Require(head.title == mainMenu.name);
  // No capture writes an "[@MF=" line, so a room here would mean host text had become a bracketed
  // line.
  Require(!head.HasMfRooms());
  Require(StructureHoldsTogether(sigFile));
  const std::string boardBytes = BoardStructureFile(board);
  const ServiceStructure boardFile = ReadStructureFile(boardBytes);
  Require(boardFile.MenuNumber(SubService::kForum) == 1 && !boardFile.HasMfRooms());
  Require(StructureHoldsTogether(boardBytes));
}

}  // namespace rumo
