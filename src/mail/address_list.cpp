#include "mail/address_list.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "pad/script/pad_file.h"
#include "pad/script/pad_line_reader.h"
#include "widgets/char_bounds.h"

namespace rumo {
namespace {

constexpr std::size_t kIdBytes = 8;
constexpr std::size_t kNameBytes = ShortString<78>::kCapacity;
// One byte more than the fields, to see whether the name's last character
// goes on behind them.
constexpr std::size_t kLineBytes = kIdBytes + kNameBytes + 1;

bool IsControl(std::uint8_t b) { return b < 0x20 || b == 0x7F; }

// A user ID is printable ASCII; blanks may pad it but not make all of it.
bool UsableId(std::string_view id) {
  const bool printable = std::all_of(id.begin(), id.end(), [](char c) {
    const auto b = static_cast<std::uint8_t>(c);
    return b >= 0x20 && b < 0x7F;
  });
  return printable && id.find_first_not_of(' ') != std::string_view::npos;
}

// Whole characters only, so that a lead byte cut from its partner does not
// pair with what is drawn next to it.
ShortString<78> ShownName(std::string_view text) {
  std::string name(text.substr(0, CharStart(text, std::min(text.size(), kNameBytes))));
  if (!name.empty() && CharStart(name, name.size() - 1) == name.size() - 1 &&
      IsSjisLead(static_cast<std::uint8_t>(name.back()))) {
    name.pop_back();  // a lead byte that the line ends on
  }
  std::replace_if(
      name.begin(), name.end(), [](char c) { return IsControl(static_cast<std::uint8_t>(c)); }, ' ');
  return name;
}

}  // namespace

AddressList ReadAddressLines(PadLineReader& lines) {
  AddressList list;
  for (std::size_t n = 0; n < kAddressListLines && !lines.AtEnd(); ++n) {
    const String255 line = lines.ReadLine(kLineBytes);
    const std::string_view text = line.View();
    const std::string_view id = text.substr(0, std::min(text.size(), kIdBytes));
    if (!UsableId(id)) {
      ++list.badLines;
      continue;
    }
    list.entries.push_back({id, ShownName(text.substr(id.size()))});
  }
  return list;
}

std::string AddressListPath(std::string_view dir) {
  std::string path(dir);
  if (!path.empty() && path.back() != '/') path += '/';
  return path + "RUMO.USR";
}

std::optional<AddressList> ReadAddressList(const std::string& path) {
  std::optional<PadFile> file = PadFile::Open(path);
  if (!file) return std::nullopt;
  auto read = [&](std::span<std::uint8_t> room) { return file->Read(room); };
  PadLineReader lines(read);
  return ReadAddressLines(lines);
}

}  // namespace rumo
