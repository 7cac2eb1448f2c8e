// The address list RUMO.USR: one recipient a line, its ID in the first
// eight bytes and a name behind it; read only, never written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pad/script/pad_line_reader.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// Lines after these are ignored.
inline constexpr std::size_t kAddressListLines = 49;

struct AddressEntry {
  ShortString<8> id;     // as it stands, blanks included
  ShortString<78> name;  // whole characters, control bytes shown as blanks
};

struct AddressList {
  std::vector<AddressEntry> entries;
  // Lines of the first 49 that name no usable ID (blank, or with bytes no
  // user ID has); they are passed over.
  int badLines = 0;
};

// dir + "RUMO.USR"; dir is the RUMO folder, with or without its final "/".
[[nodiscard]] std::string AddressListPath(std::string_view dir);

// The list in the lines (the first 49 of them).
[[nodiscard]] AddressList ReadAddressLines(PadLineReader& lines);

// The list in path; nothing when the file cannot be opened.
[[nodiscard]] std::optional<AddressList> ReadAddressList(const std::string& path);

}  // namespace rumo
