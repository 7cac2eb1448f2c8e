// The line editor's key handling over whole characters: the cursor stays on a
// character start inside the field, and no half character is kept or returned.
#include "widgets/line_edit.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/machine/key_wait.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_chars.h"
#include "platform/utilities/string_match.h"
#include "widgets/char_bounds.h"
#include "widgets/saved_rows.h"

namespace rumo {
namespace {

constexpr std::uint8_t kFirstTyped = 32;
constexpr int kBoxRows = 3;

struct EditState {
  std::string text;        // whole characters, at most capacity bytes
  std::size_t cursor = 0;  // byte index of a character start, or text.size()
  std::size_t capacity = 0;
  bool insertMode = true;
};

// The cursor goes to at, but never past the text or the field's last
// column, and never onto a second byte.
void PlaceCursor(EditState& s, std::size_t at) {
  const std::size_t lastColumn = s.capacity > 0 ? s.capacity - 1 : 0;
  s.cursor = CharStart(s.text, std::min(at, lastColumn));
}

void MoveLeft(EditState& s) {
  if (s.cursor > 0) s.cursor = CharStart(s.text, s.cursor - 1);
}

void MoveRight(EditState& s) { PlaceCursor(s, s.cursor + CharLengthAt(s.text, s.cursor)); }

void ToggleInsert(EditState& s) { s.insertMode = !s.insertMode; }

void DeleteAtCursor(EditState& s) { s.text.erase(s.cursor, CharLengthAt(s.text, s.cursor)); }

void ClearAll(EditState& s) {
  s.text.clear();
  s.cursor = 0;
  s.insertMode = true;
}

// At the first position BS clears the whole text.
void Backspace(EditState& s) {
  if (s.cursor == 0) {
    s.text.clear();
    return;
  }
  const std::size_t start = CharStart(s.text, s.cursor - 1);
  s.text.erase(start, s.cursor - start);
  s.cursor = start;
}

// Insert pushes the last character out of a full field; overwrite replaces
// the characters under the columns the typed one takes, so one byte over a
// double-byte character shortens the text by one.
void TypeChar(EditState& s, std::string_view c) {
  if (s.cursor + c.size() > s.capacity) return;
  // The characters c replaces: none when inserting.
  std::size_t end = s.cursor;
  if (!s.insertMode) {
    while (end < s.text.size() && end - s.cursor < c.size()) end += CharLengthAt(s.text, end);
  }
  const std::string_view text(s.text);
  std::string typed(text.substr(0, s.cursor));
  typed += c;
  typed += text.substr(end);
  s.text = std::move(typed);
  if (s.insertMode) s.text.resize(CharStart(s.text, s.capacity));
  PlaceCursor(s, s.cursor + c.size());
}

// The program keys the editor acts on.
struct ProgramKeyRow {
  ProgramKey key;
  void (*apply)(EditState&);
};

constexpr std::array<ProgramKeyRow, 5> kProgramKeys = {{
    {ProgramKey::kLeft, MoveLeft},
    {ProgramKey::kRight, MoveRight},
    {ProgramKey::kIns, ToggleInsert},
    {ProgramKey::kDel, DeleteAtCursor},
    {ProgramKey::kClr, ClearAll},
}};

void ApplyProgramKey(EditState& s, Key key) {
  for (const ProgramKeyRow& row : kProgramKeys) {
    if (key == row.key) {
      row.apply(s);
      return;
    }
  }
}

// A key, or both bytes of a double-byte character read together.
struct EditKey {
  Key key;
  std::uint8_t trail = 0;  // a double-byte character's second byte, else 0

  [[nodiscard]] std::string Bytes() const {
    std::string bytes(1, static_cast<char>(key.byte));
    if (trail != 0) bytes += static_cast<char>(trail);
    return bytes;
  }
};

// A lead byte that no second byte follows is dropped; the key after it counts.
EditKey ReadEditKey(Machine& machine) {
  const Key key = ReadKey(machine);
  if (!IsSjisLead(key.byte)) return {key, 0};
  const Key next = ReadKey(machine);
  return IsSjisTrail(next.byte) ? EditKey{key, next.byte} : EditKey{next, 0};
}

}  // namespace

String255 LineEdit(Machine& machine, int x, int y, int width, std::string_view initial) {
  static constexpr std::array<Key, 1> kF3 = {Key{.program = ProgramKey::kF3}};
  const LineEditResult result = LineEditEndingOn(machine, x, y, width, initial, kF3);
  return result.escaped ? String255(initial) : result.text;
}

namespace {

// The editing itself; a masked field shows each byte as "*".
LineEditResult EditLine(Machine& machine, int x, int y, int width, std::string_view initial,
                        EndingKeys ending, bool masked) {
  Screen& screen = machine.screen;
  ShowCursor(screen);

  EditState state;
  state.capacity = static_cast<std::size_t>(std::clamp(width, 0, kMaxEditBytes));
  // A text longer than the field keeps what the field can show.
  state.text = initial.substr(0, CharStart(initial, state.capacity));
  PlaceCursor(state, state.text.size());

  Key endedBy;
  for (;;) {
    const std::string shown = masked ? std::string(state.text.size(), '*') : state.text;
    WriteText(screen, x, y, PadRight(shown, width).View(), kWhite);
    SetCursor(screen, x + static_cast<int>(state.cursor), y);
    const EditKey key = ReadEditKey(machine);
    if (key.key.IsProgramKey()) {
      ApplyProgramKey(state, key.key);
      if (std::ranges::find(ending, key.key) != ending.end()) {
        endedBy = key.key;
        break;
      }
    } else if (key.key.byte == kCr || key.key.byte == kEsc) {
      endedBy = key.key;
      break;
    } else if (key.key.byte == kBs) {
      Backspace(state);
    } else if (key.key.byte >= kFirstTyped) {
      TypeChar(state, key.Bytes());
    }
  }

  FlushKeys(machine);
  HideCursor(screen);
  return {String255(state.text), endedBy.byte == kEsc, endedBy};
}

}  // namespace

LineEditResult LineEditEndingOn(Machine& machine, int x, int y, int width, std::string_view initial,
                                EndingKeys ending) {
  return EditLine(machine, x, y, width, initial, ending, false);
}

LineEditResult SecretLineEdit(Machine& machine, int x, int y, int width) {
  static constexpr std::array<Key, 0> kNone = {};
  return EditLine(machine, x, y, width, "", kNone, true);
}

String255 BoxedLineEdit(Machine& machine, int x, int y, int width, std::string_view initial) {
  // The box often sits on another frame's edge (and drawing it clears the
  // cell left of it): erasing it would leave that frame broken.
  const SavedRows under(machine.screen, y, kBoxRows);
  DrawFrame(machine.screen, x, y, kBoxRows - 1, width, kFrameColour);
  return LineEdit(machine, x + 1, y + 1, width - 1, initial);
}

String255 TitledLineEdit(Machine& machine, int x, int y, int width, std::string_view initial,
                         std::string_view title) {
  DrawFrame(machine.screen, x, y, 2, width, kFrameColour);
  WriteText(machine.screen, x + width / 2 - static_cast<int>(title.size()) / 2, y,
            std::string("[").append(title).append("]"), kFrameColour);
  return LineEdit(machine, x + 1, y + 1, width - 1, initial);
}

}  // namespace rumo
