// The text file of a mail body as the host takes it, Shift-JIS lines: a
// file in Shift-JIS goes as it stands, one in UTF-8 (written by an editor of
// this machine) is converted, and one holding a character Shift-JIS lacks
// is refused before anything is sent.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pad/script/pad_line_reader.h"
#include "platform/utilities/short_string.h"

namespace rumo {

enum class BodyCoding { kShiftJis, kUtf8 };

struct BodyCheck {
  BodyCoding coding = BodyCoding::kShiftJis;
  std::size_t unconvertibleLine = 0;  // from 1: the first line with a character Shift-JIS lacks; 0 none
};

// A body line is read up to this many bytes: a UTF-8 line holds at least a
// third of as many bytes of Shift-JIS, so nothing that would fit the host's
// 255 is lost.
inline constexpr std::size_t kBodyLineBytes = 3 * String255::kCapacity;

// A look through the body's lines: well-formed UTF-8 with a byte beyond
// ASCII is UTF-8 (Shift-JIS kana and kanji begin with bytes UTF-8 never
// begins a character with, so real Shift-JIS text is not well-formed UTF-8,
// while much UTF-8 text is a valid run of Shift-JIS pairs); anything else
// goes as Shift-JIS, as it stands.
[[nodiscard]] BodyCheck CheckMailBody(PadByteSource source);

// One line read with ReadText(kBodyLineBytes) (the first one with its
// byte-order mark, if any) as the host gets it: in Shift-JIS, cut to 255
// bytes at a character's start. A UTF-8 line that cannot be converted
// (which the check has refused) comes back empty.
[[nodiscard]] String255 BodyLine(std::string_view line, BodyCoding coding, bool first);

}  // namespace rumo
