// The DOS console model: what the PC-9801 console driver does with each
// output byte, on the screen model's cells and its work-area cursor.
#include "platform/screen/console.h"

#include <algorithm>

#include "platform/screen/palette.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_chars.h"

namespace rumo {
namespace {

constexpr int kTabWidth = 8;
constexpr std::uint8_t kKeyLabelAttribute = kBlankAttribute | kAttrReverse;

// SGR colour numbers to text colours: 30..37 (and 40..47, which the PC-9801
// shows reversed) in ANSI order, 16..23 in the PC-9801 console's own order.
constexpr std::array<std::uint8_t, 8> kAnsiColours = {kBlack, kRed,     kGreen, kYellow,
                                                      kBlue,  kMagenta, kCyan,  kWhite};
constexpr std::array<std::uint8_t, 8> kPc98Colours = {kBlack, kRed,    kBlue, kMagenta,
                                                      kGreen, kYellow, kCyan, kWhite};

// Whether the cursor's row has room for width cells from the cursor; the
// row end and a cursor out of place are left to Console::Show.
bool RoomInRow(const Screen& screen, int width) {
  const int x = screen.cursorX;
  const int y = screen.cursorY;
  // The strict comparison keeps one column free after the cells: width 1 is accepted up to column
  // 78, because filling column 79 has to wrap the line.
  return x >= 0 && x + width < kScreenColumns && y >= 0 && y < kScreenRows;
}

}  // namespace

// Only a reference is kept, so the screen must outlive the console.
Console::Console(Screen& screen) : screen_(screen) { DrawKeyRow(); }

void Console::Write(std::string_view sjis) {
  const auto* next = reinterpret_cast<const std::uint8_t*>(sjis.data());
  const auto* const end = next + sjis.size();
  // Put takes at least one byte per turn, so the loop advances even when PutInRow stops at once.
  // The parser keeps its state between calls, so a sequence split over two Writes still decodes.
  while (next != end) {
    next = PutInRow(next, end);
    if (next != end) Put(*next++);
  }
}

// Put's fast path for a whole run: characters and complete pairs go straight
// into the cursor's row while it has room after them, and the screen is
// marked once. Stops at anything else (controls, ESC, a pair cut off by the
// end of the text), which Put takes; returns where it stopped.
const std::uint8_t* Console::PutInRow(const std::uint8_t* next, const std::uint8_t* end) {
  // Outside the ground state the bytes belong to a sequence or a pending pair, even when they look
  // like printable text.
  if (parser_.state != ConsoleParserState::kGround || !RoomInRow(screen_, 1)) return next;
  const int y = screen_.cursorY;
  const auto text = screen_.text.Row(y);
  const auto attributes = screen_.attributes.Row(y);
  const auto* const start = next;
  int x = screen_.cursorX;
  while (next != end && x + 1 < kScreenColumns && *next >= 0x20) {
    if (!IsSjisLead(*next)) {
      text[x] = *next++;
      attributes[x++] = attribute_;
      continue;
    }
    // A pair at column 77 fills 77 and 78 and leaves the cursor at 79; at column 78 it would reach
    // the row end, so Put handles the wrap.
    if (end - next < 2 || !IsSjisTrail(next[1]) || x + 2 >= kScreenColumns) break;
    const std::uint16_t word = JisCellWord(next[0], next[1]);
    text[x] = word;
    text[x + 1] = RightHalfWord(word);
    attributes[x] = attribute_;
    attributes[x + 1] = attribute_;
    x += 2;
    next += 2;
  }
  // The loop moves only the local x, so the cursor must be stored before Put runs, since Put
  // continues from it.
  screen_.cursorX = x;
  if (next != start) MarkChanged(screen_);
  return next;
}

void Console::Put(std::uint8_t byte) {
  const ConsoleEvent event = FeedConsole(parser_, byte);
  // Characters and pairs that fit in the cursor's row, most of what the host
  // sends, go straight into their cells; a lead byte waits for its pair.
  const int x = screen_.cursorX;
  const int y = screen_.cursorY;
  bool done = false;
  switch (event.kind) {
    // With feedAgain set the byte has only ended a broken sequence and is still to be decoded,
    // which Show does.
    case ConsoleEventKind::kNone: done = !event.feedAgain; break;
    case ConsoleEventKind::kChar:
      // A character event with feedAgain leaves the current byte undecoded, so it may not be
      // finished here.
      done = !event.feedAgain && RoomInRow(screen_, 1);
      if (done) {
        WriteCell(x, y, event.byte);
        screen_.cursorX = x + 1;
      }
      break;
    case ConsoleEventKind::kPair:
      done = RoomInRow(screen_, 2);
      if (done) {
        const std::uint16_t word = JisCellWord(event.byte, event.second);
        WriteCell(x, y, word);
        WriteCell(x + 1, y, RightHalfWord(word));
        screen_.cursorX = x + 2;
      }
      break;
    default: break;
  }
  if (!done) Show(event, byte);
  // Marked for every byte, since a cursor move or a mode switch changes what is shown without
  // writing a cell.
  MarkChanged(screen_);
}

// One byte can yield more than one event. After ESC, a line feed first abandons the sequence with
// feedAgain set, and feeding it again from the ground state gives the control event that moves the
// cursor.
void Console::Show(ConsoleEvent event, std::uint8_t byte) {
  for (;;) {
    switch (event.kind) {
      case ConsoleEventKind::kNone: break;
      case ConsoleEventKind::kChar: PutChar(event.byte); break;
      case ConsoleEventKind::kPair: PutPair(event.byte, event.second); break;
      default: Apply(event); break;
    }
    if (!event.feedAgain) return;
    event = FeedConsole(parser_, byte);
  }
}

void Console::Apply(ConsoleEvent event) {
  using Action = void (Console::*)();
  struct Entry {
    std::uint8_t byte;
    Action action;
  };
  static constexpr auto kControls = std::to_array<Entry>({
      {kBel, &Console::Bell},
      {kBs, &Console::Backspace},
      {kTab, &Console::Tab},
      {kLf, &Console::LineFeed},
      {kVt, &Console::CursorUpOne},
      {kFf, &Console::CursorRightOne},
      {kCr, &Console::CarriageReturn},
      {kSub, &Console::Clear},
      {kRs, &Console::Home},
  });
  static constexpr auto kEscapes = std::to_array<Entry>({
      {'*', &Console::Clear},
      {'D', &Console::LineFeed},
      {'E', &Console::NewLine},
      {'M', &Console::ReverseIndex},
  });
  static constexpr auto kCsis = std::to_array<Entry>({
      {'A', &Console::CursorUp},
      {'B', &Console::CursorDown},
      {'C', &Console::CursorForward},
      {'D', &Console::CursorBack},
      {'H', &Console::CursorPosition},
      {'f', &Console::CursorPosition},
      {'J', &Console::EraseDisplay},
      {'K', &Console::EraseLine},
      {'m', &Console::SelectGraphics},
      {'s', &Console::SaveCursor},
      {'u', &Console::RestoreCursor},
      {'h', &Console::SetMode},
      {'l', &Console::ResetMode},
  });
  // Looks up the event's byte in one of the tables; a byte without an entry is ignored, so unknown
  // controls and sequences have no effect.
  auto run = [this, &event](const auto& table) {
    const auto entry =
        std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.byte == event.byte; });
    if (entry != table.end()) (this->*(entry->action))();
  };
  switch (event.kind) {
    case ConsoleEventKind::kControl: run(kControls); break;
    case ConsoleEventKind::kEscLetter: run(kEscapes); break;
    case ConsoleEventKind::kCsi:
      // Private-marker sequences only switch modes.
      if (parser_.marker == 0 || event.byte == 'h' || event.byte == 'l') run(kCsis);
      break;
    // The event carries the row in byte and the column in second, both already less 0x20, hence
    // the swapped order: ESC = % * gives row 5, column 10.
    case ConsoleEventKind::kLocate: MoveCursor(event.second, event.byte); break;
    case ConsoleEventKind::kNone:
    case ConsoleEventKind::kChar:
    case ConsoleEventKind::kPair: break;  // Show's own
  }
}

// Row 23 while the function-key row is shown, else 24. Cursor moves, line feeds and erasing all
// take their lower limit from here, which keeps them off the labels.
int Console::LastRow() const { return keyRowShown_ ? kKeyRow - 1 : kKeyRow; }

void Console::MoveCursor(int x, int y) {
  screen_.cursorX = std::clamp(x, 0, kScreenColumns - 1);
  screen_.cursorY = std::clamp(y, 0, LastRow());
}

void Console::WriteCell(int x, int y, std::uint16_t word) {
  screen_.text.Row(y)[x] = word;
  screen_.attributes.Row(y)[x] = attribute_;
}

void Console::PutChar(std::uint16_t word) {
  // The cursor is a public field of Screen, so it may hold any value here; WriteCell needs both
  // coordinates inside the screen.
  const int x = std::clamp(screen_.cursorX, 0, kScreenColumns - 1);
  const int y = std::clamp(screen_.cursorY, 0, kScreenRows - 1);
  WriteCell(x, y, word);
  screen_.cursorY = y;
  if (x + 1 < kScreenColumns) {
    screen_.cursorX = x + 1;
  } else {
    // Filling column 79 wraps at once, and scrolls if the row is the bottom of the region; no wrap
    // is left pending.
    NewLine();
  }
}

void Console::PutPair(std::uint8_t lead, std::uint8_t trail) {
  // A pair is never split across a row end.
  if (screen_.cursorX >= kScreenColumns - 1) NewLine();
  const std::uint16_t word = JisCellWord(lead, trail);
  // The column is now at most 78, so the first PutChar cannot wrap and the right half lands beside
  // the left one.
  PutChar(word);
  PutChar(RightHalfWord(word));
}

void Console::NewLine() {
  screen_.cursorX = 0;
  LineFeed();
}

void Console::LineFeed() {
  // Only the exact bottom row of the region scrolls. A cursor below the region steps down to
  // LastRow and then stays there.
  if (screen_.cursorY == screen_.scrollBottom) {
    ScrollRows(screen_, screen_.scrollTop, screen_.scrollBottom, 1);
  } else if (screen_.cursorY < LastRow()) {
    ++screen_.cursorY;
  }
}

void Console::ReverseIndex() {
  // The mirror of LineFeed: at the region's top the rows move down and a blank one opens,
  // elsewhere the cursor goes up until row 0.
  if (screen_.cursorY == screen_.scrollTop) {
    ScrollRows(screen_, screen_.scrollTop, screen_.scrollBottom, -1);
  } else if (screen_.cursorY > 0) {
    --screen_.cursorY;
  }
}

void Console::Clear() {
  // Blanks get the default attribute, not the current SGR one, and attribute_ itself is left as it
  // is.
  FillCells(screen_, 0, (LastRow() + 1) * kScreenColumns - 1, kBlankAttribute);
  MoveCursor(0, 0);
  DrawKeyRow();
}

void Console::DrawKeyRow() {
  const int row = kKeyRow * kScreenColumns;
  // Blanked first even when the labels are hidden, so that they disappear from row 24.
  FillCells(screen_, row, row + kScreenColumns - 1, kBlankAttribute);
  if (!keyRowShown_) return;
  for (int k = 0; k < kFunctionKeys; ++k) {
    // A copy is filled, so labels_ stays as it was set for KeyRowLabels.
    KeyLabel label = labels_[k];
    label.FillBlanks();
    // Labels start at columns 4, 11, 18, 25, 32 and, after a wider gap, 42 to 70, each led by one
    // reversed blank.
    int cell = row + KeyLabelColumn(k);
    SetCell(screen_, cell++, kBlankCode, kKeyLabelAttribute);
    for (std::size_t i = 0; i < KeyLabel::kCapacity; ++i) {
      const std::uint8_t c = label[i];
      // A pair uses two label bytes and two cells, so the width stays the same. A lead in the last
      // byte has no partner and is written as a one-byte code, which avoids reading past the
      // label.
      if (IsSjisLead(c) && i + 1 < KeyLabel::kCapacity) {
        const std::uint16_t word = JisCellWord(c, label[++i]);
        SetCell(screen_, cell++, word, kKeyLabelAttribute);
        SetCell(screen_, cell++, RightHalfWord(word), kKeyLabelAttribute);
      } else {
        SetCell(screen_, cell++, c, kKeyLabelAttribute);
      }
    }
  }
}

void Console::SetKeyLabels(const KeyLabels& labels) {
  labels_ = labels;
  DrawKeyRow();
  MarkChanged(screen_);
}

void Console::ShowKeyRow(bool shown) {
  // A repeated request must do nothing: while the row is hidden, row 24 holds console text that
  // DrawKeyRow would blank.
  if (shown == keyRowShown_) return;
  keyRowShown_ = shown;
  // The row after the scroll region is the function-key row.
  if (shown && screen_.scrollBottom == kKeyRow) screen_.scrollBottom = kKeyRow - 1;
  // Only a region that reached the old last row grows; one that ends higher keeps its bottom.
  if (!shown && screen_.scrollBottom == kKeyRow - 1) screen_.scrollBottom = kKeyRow;
  // Taking row 24 back can leave the top below the new bottom, so it is pulled up to keep the
  // region at least one row high.
  screen_.scrollTop = std::min(screen_.scrollTop, screen_.scrollBottom);
  // Moving the cursor to its own place clamps it to the new LastRow: with the labels back, row 24
  // becomes 23. keyRowShown_ must be updated before this.
  MoveCursor(screen_.cursorX, screen_.cursorY);
  DrawKeyRow();
  MarkChanged(screen_);
}

void Console::Bell() {
  ++bells_;
  // The hook is optional, and calling an empty std::function would throw.
  if (bellHook_) bellHook_();
}

void Console::Backspace() { MoveCursor(screen_.cursorX - 1, screen_.cursorY); }
// Moves to the next multiple of 8 without writing cells: column 10 gives 16, and column 75 gives
// 80, which is clamped to 79.
void Console::Tab() { MoveCursor((screen_.cursorX / kTabWidth + 1) * kTabWidth, screen_.cursorY); }
void Console::CarriageReturn() { screen_.cursorX = 0; }
void Console::CursorUpOne() { MoveCursor(screen_.cursorX, screen_.cursorY - 1); }
void Console::CursorRightOne() { MoveCursor(screen_.cursorX + 1, screen_.cursorY); }
void Console::Home() { MoveCursor(0, 0); }

// A missing or zero parameter counts as 1, so ESC [A and ESC [0A both move one row. These four
// moves stop at the screen's edge and do not scroll.
void Console::CursorUp() { MoveCursor(screen_.cursorX, screen_.cursorY - ConsoleParam(parser_, 0, 1)); }
void Console::CursorDown() { MoveCursor(screen_.cursorX, screen_.cursorY + ConsoleParam(parser_, 0, 1)); }
void Console::CursorForward() { MoveCursor(screen_.cursorX + ConsoleParam(parser_, 0, 1), screen_.cursorY); }
void Console::CursorBack() { MoveCursor(screen_.cursorX - ConsoleParam(parser_, 0, 1), screen_.cursorY); }

void Console::CursorPosition() {
  // Parameters are row then column, counted from 1: ESC [5;10H goes to y 4, x 9, and ESC [H goes
  // home.
  MoveCursor(ConsoleParam(parser_, 1, 1) - 1, ConsoleParam(parser_, 0, 1) - 1);
}

void Console::EraseDisplay() {
  // Modes 0 and 1 both include the cursor's own cell and leave the cursor where it is; mode 2 also
  // homes it.
  const int cursor = screen_.cursorY * kScreenColumns + screen_.cursorX;
  switch (ConsoleParam(parser_, 0, 0)) {
    case 0: FillCells(screen_, cursor, (LastRow() + 1) * kScreenColumns - 1, kBlankAttribute); break;
    case 1: FillCells(screen_, 0, cursor, kBlankAttribute); break;
    case 2: Clear(); break;
    default: break;
  }
}

void Console::EraseLine() {
  const int row = screen_.cursorY * kScreenColumns;
  const int cursor = row + screen_.cursorX;
  switch (ConsoleParam(parser_, 0, 0)) {
    case 0: FillCells(screen_, cursor, row + kScreenColumns - 1, kBlankAttribute); break;
    case 1: FillCells(screen_, row, cursor, kBlankAttribute); break;
    case 2: FillCells(screen_, row, row + kScreenColumns - 1, kBlankAttribute); break;
    default: break;
  }
}

void Console::SelectGraphics() {
  auto setColour = [this](int colour) {
    // Keeps the flag bits 0..4 and replaces bits 5..7: colour 2 turns 0xE1 into 0x01 | 0x40 =
    // 0x41.
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x1F) | (colour << kColourShift));
  };
  // Runs at least once, so ESC [m without parameters reads 0 and resets. Parameters apply from
  // left to right: 0;7 gives 0xE1, then 0xE5.
  for (int i = 0; i < std::max(parser_.paramCount, 1); ++i) {
    const int p = ConsoleParam(parser_, i, 0);
    if (p == 0) {
      attribute_ = kBlankAttribute;
    } else if (p == 4) {
      attribute_ |= kAttrUnderline;
    } else if (p == 5) {
      attribute_ |= kAttrBlink;
    } else if (p == 7) {
      attribute_ |= kAttrReverse;
    } else if (p == 8) {
      attribute_ &= static_cast<std::uint8_t>(~kAttrVisible);
    } else if (p >= 16 && p <= 23) {
      setColour(kPc98Colours[p - 16]);
    } else if (p >= 30 && p <= 37) {
      setColour(kAnsiColours[p - 30]);
    } else if (p >= 40 && p <= 47) {
      setColour(kAnsiColours[p - 40]);
      attribute_ |= kAttrReverse;
    }
  }
}

// Saves the position only, in a single slot; a restore before any save goes to 0, 0.
void Console::SaveCursor() {
  savedX_ = screen_.cursorX;
  savedY_ = screen_.cursorY;
}

// Goes through MoveCursor because the function-key row may have been shown since the save, making
// row 24 unavailable.
void Console::RestoreCursor() { MoveCursor(savedX_, savedY_); }

void Console::SetMode() { SetPrivateMode(true); }
void Console::ResetMode() { SetPrivateMode(false); }

// ESC [>5h / >5l: cursor off / on; ESC [>1h / >1l: function-key row off / on.
void Console::SetPrivateMode(bool on) {
  if (parser_.marker != '>') return;
  // Without parameters nothing happens, unlike SelectGraphics. Both modes are inverted: setting
  // one hides the cursor or the key row, resetting it shows them.
  for (int i = 0; i < parser_.paramCount; ++i) {
    const int mode = ConsoleParam(parser_, i, 0);
    if (mode == 5) screen_.cursorVisible = !on;
    if (mode == 1) ShowKeyRow(!on);
  }
}

void ClearScreen(Console& console) { Print(console, "\x1b[2J"); }

}  // namespace rumo
