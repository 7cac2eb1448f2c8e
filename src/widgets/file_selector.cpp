// The selector's state is the directory shown and the cursor on its pages;
// every key changes one of them and the page is drawn again.
#include "widgets/file_selector.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/machine/key_wait.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/message_box.h"
#include "widgets/saved_screen_guard.h"
#include "widgets/shown_file_name.h"

namespace rumo {
namespace {

constexpr int kColumnStep = 15;
constexpr int kMaxColumns = 5;
// A bar covers cells x .. x + width, both ends included, so one less than the name width marks
// exactly the name.
constexpr int kBarWidth = kShownNameWidth - 1;
constexpr char kSeparator = '/';

// A place on the grid, each part counted from 0; row and column are within the page.
struct Cursor {
  int row = 0;
  int column = 0;
  int page = 0;
};

// What one selection works on. path and entries belong together and are replaced together by Load;
// the entries of all pages are held at once, and the cursor says which page is drawn.
struct Selector {
  Machine& machine;
  const DirectorySource& directories;
  SelectorLayout layout;
  bool capitals = false;
  std::string path;  // ends in "/"
  std::vector<DirectoryEntry> entries;
  Cursor cursor;
};

int PageSize(const Selector& s) { return s.layout.rows * s.layout.columns; }

// Pages count from 0: with 45 places to a page, 45 entries end on page 0 and 46 on page 1. An
// empty listing still has page 0.
int LastPage(const Selector& s) {
  const int count = static_cast<int>(s.entries.size());
  return count == 0 ? 0 : (count - 1) / PageSize(s);
}

// The entry at a place of the current page; null for an empty place.
const DirectoryEntry* EntryAt(const Selector& s, int row, int column) {
  // Entries run down each column, then on to the next column and page. With 15 rows and 3 columns,
  // row 2 of column 1 on page 1 is entry 2 + 15 × (1 + 3 × 1) = 62.
  const long index = row + static_cast<long>(s.layout.rows) * (column + s.layout.columns * s.cursor.page);
  if (index < 0 || index >= static_cast<long>(s.entries.size())) return nullptr;
  return &s.entries[static_cast<std::size_t>(index)];
}

const DirectoryEntry* EntryUnderCursor(const Selector& s) {
  return EntryAt(s, s.cursor.row, s.cursor.column);
}

// Places without an entry are written with spaces, so that names of a fuller page or an earlier
// directory do not stay on the screen.
void DrawPage(Selector& s) {
  static const std::string empty(kShownNameWidth, ' ');
  Screen& screen = s.machine.screen;
  for (int column = 0; column < s.layout.columns; ++column) {
    for (int row = 0; row < s.layout.rows; ++row) {
      const int x = s.layout.x + column * kColumnStep;
      const int y = s.layout.y + 1 + row;
      if (const DirectoryEntry* entry = EntryAt(s, row, column)) {
        WriteText(screen, x, y, ShownFileName(entry->name, s.capitals), entry->colour);
      } else {
        WriteText(screen, x, y, empty, kBlack);
      }
    }
  }
}

// The frame around the grid; kEraseColour erases it.
void DrawGridFrame(Screen& screen, const SelectorLayout& layout, int colour) {
  // The small layout gives a frame over columns 36 to 79 and rows 5 to 21, around names on rows 6
  // to 20.
  DrawFrame(screen, layout.x - 1, layout.y, layout.rows + 1, layout.columns * kColumnStep - 2, colour);
}

void ShowProblem(Machine& machine, const std::string& utf8) { MessageBox(machine, Sjis(utf8), kRed); }

// The entries of dir, which becomes the directory shown; a directory that
// cannot be read is named and changes nothing.
bool Load(Selector& s, const std::string& dir) {
  DirectoryListing listing = s.directories.Read(dir);
  if (!listing.readable) {
    ShowProblem(s.machine, " ディレクトリを読めません ");
    return false;
  }
  // Reached only after a successful read, so a failed one leaves path, entries and cursor matching
  // each other. The cursor is left to the caller, which must place it anew for the new entries.
  s.path = dir;
  s.entries = std::move(listing.entries);
  return true;
}

// The cursor to a place on the first page, or to the first entry when that
// place is empty.
void PlaceCursor(Selector& s, int row) {
  s.cursor = {row, 0, 0};
  if (EntryUnderCursor(s) == nullptr) s.cursor.row = 0;
}

bool AtRoot(const std::string& path) { return path.size() <= 1; }

// Up to the parent, the cursor on the directory come from.
void GoUp(Selector& s) {
  if (AtRoot(s.path)) {
    s.cursor = {};
    return;
  }
  // The search starts before the closing "/". For "/usr/lib/" it finds the "/" at 4, which gives
  // the parent "/usr/" and the name "lib". Both are taken before Load replaces the path.
  const std::size_t cut = s.path.rfind(kSeparator, s.path.size() - 2);
  const std::string parent = s.path.substr(0, cut + 1);
  const std::string from = s.path.substr(cut + 1, s.path.size() - cut - 2);
  if (!Load(s, parent)) return;
  // The first entry stays marked when the listing does not hold the name, as can happen in a
  // directory cut off at kMaxListedEntries.
  s.cursor = {};
  for (std::size_t i = 0; i < s.entries.size(); ++i) {
    if (s.entries[i].name != from) continue;
    const int index = static_cast<int>(i);
    // The reverse of EntryAt's sum: entry 65 in the small layout is page 1, column 20 / 15 = 1,
    // row 5.
    s.cursor.page = index / PageSize(s);
    s.cursor.column = index % PageSize(s) / s.layout.rows;
    s.cursor.row = index % s.layout.rows;
    break;
  }
}

// Return on a directory: "." reads it again with a beep, ".." goes up, any
// other name is entered with the cursor on its parent-directory entry.
void Enter(Selector& s, const std::string& name) {
  if (name == "..") {
    GoUp(s);
    return;
  }
  if (name == ".") {
    s.machine.console.Put(kBel);
    if (Load(s, s.path)) PlaceCursor(s, 1);
    return;
  }
  if (Load(s, s.path + name + kSeparator)) PlaceCursor(s, 1);
}

// "L": a letter names a drive, whose root is listed; any other key lists
// the directory shown again.
void ChooseDrive(Selector& s) {
  Machine& machine = s.machine;
  Screen& screen = machine.screen;
  const int x = s.layout.x;
  const int y = s.layout.y;
  DrawFrame(screen, x + 15, y + 9, 2, 26, kFrameColour);
  // The text before the letter is 21 characters long, so the letter stands at column x + 38, where
  // the cursor waits and the typed letter is written.
  WriteText(screen, x + 17, y + 10,
            "Select Disk Drive = [" + std::string(1, s.directories.DriveOf(s.path)) + "]", kWhite);
  ShowCursor(screen);
  SetCursor(screen, x + 38, y + 10);
  std::uint8_t typed = ReadKey(machine).byte;
  HideCursor(screen);
  if (typed >= 'a' && typed <= 'z') typed = static_cast<std::uint8_t>(typed - 0x20);
  if (typed >= 'A' && typed <= 'Z') {
    const char letter = static_cast<char>(typed);
    WriteText(screen, x + 38, y + 10, std::string(1, letter), kWhite);
    // A letter without a drive, or a root that cannot be read, leaves the directory and the cursor
    // as they were.
    if (const std::optional<std::string> root = s.directories.DriveRoot(letter)) {
      if (Load(s, *root)) s.cursor = {};
    } else {
      ShowProblem(machine, " ドライブ " + std::string(1, letter) + ": はありません ");
    }
  } else if (Load(s, s.path)) {
    s.cursor = {};
  }
  // This blanks the box only; the names it covered come back with the DrawPage that SelectFile
  // runs after the key.
  DrawFrame(screen, x + 15, y + 9, 2, 26, kEraseColour);
}

// The cursor kept on the grid after a step, as the keys describe it.
void KeepOnGrid(Selector& s) {
  Cursor& c = s.cursor;
  const int rows = s.layout.rows;
  const int columns = s.layout.columns;
  // Up from the top row goes to the bottom of the column before, or of the last column, then back
  // over empty places to an entry. With 20 entries in the small layout, ↑ from the first tries row
  // 14 of column 2 and ends on entry 19, at row 4 of column 1.
  if (c.row < 0) {
    c.row = rows - 1;
    c.column = c.column > 0 ? c.column - 1 : columns - 1;
    while (EntryAt(s, c.row, c.column) == nullptr && (c.row > 0 || c.column > 0)) {
      if (--c.row < 0) {
        c.row = rows - 1;
        --c.column;
      }
    }
  }
  if (c.row > rows - 1) {
    c.row = 0;
    ++c.column;
  }
  // Left from column 0 goes to the last column that has an entry in the same row; column 0 ends
  // the search.
  if (c.column < 0) {
    c.column = columns - 1;
    while (c.column > 0 && EntryAt(s, c.row, c.column) == nullptr) --c.column;
  }
  // This comes after the row check, which can itself push the column past the last one.
  if (c.column > columns - 1) c.column = 0;
}

void StepCursor(Selector& s, Key key) {
  Cursor& c = s.cursor;
  if (key == ProgramKey::kRollUp && c.page < LastPage(s)) c = {0, 0, c.page + 1};
  if (key == ProgramKey::kRollDown && c.page > 0) c = {0, 0, c.page - 1};
  if (key == ProgramKey::kUp) --c.row;
  // The row may be one past the bottom here: row 15 of column 0 is entry 15, the top of the next
  // column, so EntryAt finds it and KeepOnGrid then turns it into that place. With no entry there,
  // the cursor goes to the first of the page.
  if (key == ProgramKey::kDown && EntryAt(s, ++c.row, c.column) == nullptr) c = {0, 0, c.page};
  if (key == ProgramKey::kLeft) --c.column;
  if (key == ProgramKey::kRight && EntryAt(s, c.row, ++c.column) == nullptr) c.column = 0;
  KeepOnGrid(s);
}

// A relative start is taken from the current directory; the path ends in "/".
std::string StartDirectory(const std::string& startPath) {
  std::error_code error;
  std::string dir = startPath.empty() ? std::filesystem::current_path(error).string()
                                      : std::filesystem::absolute(startPath, error).string();
  // When the path cannot be worked out, the text is used as given; if that is empty, the next line
  // makes it "/".
  if (error) dir = startPath;
  if (dir.empty() || dir.back() != kSeparator) dir += kSeparator;
  return dir;
}

}  // namespace

std::string SelectFile(Machine& machine, const DirectorySource& directories, const SelectorLayout& asked,
                       const std::string& startPath, bool capitals) {
  Screen& screen = machine.screen;
  SelectorLayout layout = asked;
  // With at least one row and one column, PageSize is never zero, which LastPage and GoUp need
  // because they divide by it.
  layout.rows = std::max(layout.rows, 1);
  layout.columns = std::clamp(layout.columns, 1, kMaxColumns);
  Selector s{.machine = machine,
             .directories = directories,
             .layout = layout,
             .capitals = capitals,
             .path = {},
             .entries = {},
             .cursor = {}};
  HideCursor(screen);
  if (!Load(s, StartDirectory(startPath))) {
    ShowCursor(screen);
    return {};
  }
  DrawGridFrame(screen, layout, kFrameColour);
  DrawPage(s);
  for (;;) {
    // The place is taken before the key is read, since the key may move the cursor and PlainBar
    // must clear the cells that were marked.
    const int x = layout.x + s.cursor.column * kColumnStep;
    const int y = layout.y + 1 + s.cursor.row;
    const DirectoryEntry* entry = EntryUnderCursor(s);
    if (entry != nullptr) ReverseBar(screen, x, y, kBarWidth, entry->colour);
    const Key key = ReadKey(machine);
    PlainBar(screen, x, y, kBarWidth);
    if (key.byte == kEsc) break;
    if (key.byte == kBs) GoUp(s);
    if (key.byte == 'L' || key.byte == 'l') ChooseDrive(s);
    // Capitals change only how names are drawn; the path given back uses the name as the directory
    // holds it.
    if (key.byte == 'G' || key.byte == 'g') s.capitals = !s.capitals;
    if (key.byte == kCr && entry != nullptr) {
      if (entry->colour != kDirectoryColour) {
        std::string chosen = s.path + entry->name;
        DrawGridFrame(screen, layout, kEraseColour);
        ShowCursor(screen);
        return chosen;
      }
      // The name is copied because entering a directory replaces the entries that entry points
      // into; entry must not be used after this call.
      Enter(s, std::string(entry->name));
    }
    if (key.IsProgramKey()) StepCursor(s, key);
    DrawPage(s);
  }
  ShowCursor(screen);
  return {};
}

std::string ChooseFile(Machine& machine, const DirectorySource& directories, const std::string& startPath,
                       bool capitals) {
  return SelectFile(machine, directories, ShiftHeld(machine) ? kLargeSelector : kSmallSelector, startPath,
                    capitals);
}

std::string ChooseFileKeepingScreen(Machine& machine, const DirectorySource& directories,
                                    const std::string& startPath, bool capitals) {
  FlushKeys(machine);
  Screen& screen = machine.screen;
  const int x = CursorX(screen);
  const int y = CursorY(screen);
  std::string file;
  {
    // The inner scope puts the screen back before the cursor is set, and also removes the frame
    // that SelectFile leaves after ESC.
    const SavedScreenGuard saved(screen);
    file = ChooseFile(machine, directories, startPath, capitals);
  }
  SetCursor(screen, x, y);
  return file;
}

}  // namespace rumo
