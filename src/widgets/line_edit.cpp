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
#include "platform/utilities/sjis_chars.h"
#include "platform/utilities/string_match.h"
#include "widgets/char_bounds.h"

namespace rumo {
namespace {

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kReturn = 13;
constexpr std::uint8_t kEscKey = 27;
constexpr std::uint8_t kFirstTyped = 32;
constexpr int kFrameColour = 5;
constexpr int kEraseColour = 0;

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

// The program keys the editor acts on, each by the flag ReadKey set.
struct ProgramKeyRow {
  bool KeyFlags::*flag;
  void (*apply)(EditState&);
};

constexpr std::array<ProgramKeyRow, 5> kProgramKeys = {{
    {&KeyFlags::left, MoveLeft},
    {&KeyFlags::right, MoveRight},
    {&KeyFlags::ins, ToggleInsert},
    {&KeyFlags::del, DeleteAtCursor},
    {&KeyFlags::clr, ClearAll},
}};

void ApplyProgramKey(EditState& s, const KeyFlags& flags) {
  for (const ProgramKeyRow& row : kProgramKeys) {
    if (flags.*row.flag) {
      row.apply(s);
      return;
    }
  }
}

// A key, or both bytes of a double-byte character read together.
struct EditKey {
  std::uint8_t key = 0;
  std::uint8_t trail = 0;  // a double-byte character's second byte, else 0

  [[nodiscard]] std::string Bytes() const {
    std::string bytes(1, static_cast<char>(key));
    if (trail != 0) bytes += static_cast<char>(trail);
    return bytes;
  }
};

// A lead byte that no second byte follows is dropped; the key after it counts.
EditKey ReadEditKey(Machine& machine) {
  const std::uint8_t key = ReadKey(machine);
  if (!IsSjisLead(key)) return {key, 0};
  const std::uint8_t next = ReadKey(machine);
  return IsSjisTrail(next) ? EditKey{key, next} : EditKey{next, 0};
}

bool AnyFlagSet(const KeyFlags& flags, EndingKeys keys) {
  return std::any_of(keys.begin(), keys.end(), [&flags](bool KeyFlags::*flag) { return flags.*flag; });
}

}  // namespace

String255 LineEdit(Machine& machine, int x, int y, int width, std::string_view initial) {
  static constexpr std::array<bool KeyFlags::*, 1> kF3 = {&KeyFlags::f3};
  const LineEditResult result = LineEditEndingOn(machine, x, y, width, initial, kF3);
  return result.escaped ? String255(initial) : result.text;
}

namespace {

// The editing itself; a masked field shows each byte as "*".
LineEditResult EditLine(Machine& machine, int x, int y, int width, std::string_view initial,
                        EndingKeys ending, bool masked) {
  Screen& screen = machine.screen;
  ShowCursor(screen);
  ClearKeyFlags(machine);

  EditState state;
  state.capacity = static_cast<std::size_t>(std::clamp(width, 0, kMaxEditBytes));
  // A text longer than the field keeps what the field can show.
  state.text = initial.substr(0, CharStart(initial, state.capacity));
  PlaceCursor(state, state.text.size());

  bool escaped = false;
  for (;;) {
    const std::string shown = masked ? std::string(state.text.size(), '*') : state.text;
    WriteText(screen, x, y, PadRight(shown, width).View(), kWhite);
    SetCursor(screen, x + static_cast<int>(state.cursor), y);
    const EditKey key = ReadEditKey(machine);
    if (key.key == kProgramKey) {
      ApplyProgramKey(state, machine.keyboard.flags);
      if (AnyFlagSet(machine.keyboard.flags, ending)) break;
    } else if (key.key == kReturn || key.key == kEscKey) {
      escaped = key.key == kEscKey;
      break;
    } else if (key.key == kBackspace) {
      Backspace(state);
    } else if (key.key >= kFirstTyped) {
      TypeChar(state, key.Bytes());
    }
  }

  // A program key read sets its flag alone: an ending key's is all there is to keep.
  const KeyFlags& flags = machine.keyboard.flags;
  machine.keyboard.flags = AnyFlagSet(flags, ending) ? flags : KeyFlags{};
  FlushKeys(machine);
  HideCursor(screen);
  return {String255(state.text), escaped};
}

}  // namespace

LineEditResult LineEditEndingOn(Machine& machine, int x, int y, int width, std::string_view initial,
                                EndingKeys ending) {
  return EditLine(machine, x, y, width, initial, ending, false);
}

LineEditResult SecretLineEdit(Machine& machine, int x, int y, int width) {
  static constexpr std::array<bool KeyFlags::*, 0> kNone = {};
  return EditLine(machine, x, y, width, "", kNone, true);
}

String255 BoxedLineEdit(Machine& machine, int x, int y, int width, std::string_view initial) {
  DrawFrame(machine.screen, x, y, 2, width, kFrameColour);
  String255 result = LineEdit(machine, x + 1, y + 1, width - 1, initial);
  DrawFrame(machine.screen, x, y, 2, width, kEraseColour);
  return result;
}

String255 TitledLineEdit(Machine& machine, int x, int y, int width, std::string_view initial,
                         std::string_view title) {
  DrawFrame(machine.screen, x, y, 2, width, kFrameColour);
  WriteText(machine.screen, x + width / 2 - static_cast<int>(title.size()) / 2, y,
            std::string("[").append(title).append("]"), kFrameColour);
  return LineEdit(machine, x + 1, y + 1, width - 1, initial);
}

}  // namespace rumo
