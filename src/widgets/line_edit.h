// The one-row line editor for every text and number the user types outside
// the terminal line, and its two framed variants.
#pragma once

#include <span>
#include <string_view>

#include "platform/keys/key.h"
#include "platform/utilities/short_string.h"

namespace rumo {

struct Machine;

// How an edit ended: text is the edited text in any case; escaped tells ESC
// from Return and the ending keys, and endedBy is the key that ended it.
struct LineEditResult {
  String255 text;
  bool escaped = false;
  Key endedBy;
};

// The program keys that end an edit like Return.
using EndingKeys = std::span<const Key>;

// The most bytes the editor holds, whatever the field's width.
inline constexpr int kMaxEditBytes = 90;

// Edits initial (Shift-JIS) in the field of width columns from x, y: insert
// (at the start) and overwrite mode, the cursor keys, INS, DEL, CLR and BS,
// all over whole characters, the text never wider than the field. Return
// and F3 give the text; ESC gives initial unchanged. Type-ahead is flushed
// at the end and the cursor hidden.
String255 LineEdit(Machine& machine, int x, int y, int width, std::string_view initial);

// LineEdit's editing, ended by Return, ESC and the keys of ending (LineEdit's
// own are F3 alone); the caller decides what ESC gives.
LineEditResult LineEditEndingOn(Machine& machine, int x, int y, int width, std::string_view initial,
                                EndingKeys ending);

// A secret typed into an empty field, shown as one "*" per byte; ended by
// Return or ESC alone.
LineEditResult SecretLineEdit(Machine& machine, int x, int y, int width);

// LineEdit inside a cyan frame of rows y .. y + 2 and columns x .. x + width;
// the rows under it are put back afterwards, whatever frame they held.
String255 BoxedLineEdit(Machine& machine, int x, int y, int width, std::string_view initial);

// The same frame with "[" title "]" centred in its top row; frame and title
// stay for the caller to remove.
String255 TitledLineEdit(Machine& machine, int x, int y, int width, std::string_view initial,
                         std::string_view title);

}  // namespace rumo
