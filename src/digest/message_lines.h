// The first line of a message in a body log and a line of a title list,
// read into the fields of a digest entry.
#pragma once

#include <optional>
#include <string_view>

#include "digest/digest.h"

namespace rumo {

// "#0012/0020　95/03/20 RUM00001 title": the number, then the date, the
// sender and the title when the text after the numbers starts with a date,
// else all of it as the title. A room's status line (nothing after the
// numbers, or blanks up to the bookmark columns) starts no message.
[[nodiscard]] std::optional<DigestEntry> ReadMessageStart(std::string_view line);

// "  12 95/03/20 RUM00001 title": the number in the first four columns, the
// rest as for a message.
[[nodiscard]] std::optional<DigestEntry> ReadTitleLine(std::string_view line);

}  // namespace rumo
