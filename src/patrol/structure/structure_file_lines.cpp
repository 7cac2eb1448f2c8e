// Formatting the structure file's lines.
#include "patrol/structure/structure_file_lines.h"

#include "patrol/structure/menu_line.h"
#include "patrol/structure/structure_file_reader.h"
#include "patrol/structure/structure_file_texts.h"

namespace rumo {
namespace {

// Turns names, numbers and host text into finished lines of the structure file. The fixed parts
// come from StructureFileText, which the reader matches against too, and Ended closes each line
// with CR LF.
constexpr std::string_view kLineEnd = "\r\n";

std::string Ended(std::string line) { return line.append(kLineEnd); }

// The enum value is the index; at() throws std::out_of_range for a kind past the listed ones
// instead of reading beyond the array.
const std::string& ListText(const std::array<std::string, kListedSubServices>& texts, SubService s) {
  return texts.at(static_cast<std::size_t>(s));
}

}  // namespace

std::string NameLine(std::string_view name) {
  return Ended(StructureFileText().namePrefix + std::string(WholeCharacters(name, ServiceTitle::kCapacity)) +
               "]");
}

std::string ServiceLine(const std::array<std::uint8_t, kSubServices>& menuNumbers) {
  std::string line = StructureFileText().servicePrefix;
  for (std::size_t i = 0; i < menuNumbers.size(); ++i) {
    if (i > 0) line += ',';
    // to_string takes the uint8_t as an int, so 9 becomes the digit "9" and not a tab byte.
    line += std::to_string(menuNumbers[i]);
  }
  return Ended(line + "]");
}

std::string ListHeaderLine(SubService s) { return Ended(ListText(StructureFileText().listHeaders, s)); }

std::string LevelHeaderLine(SubService s, int level) {
  return Ended(ListText(StructureFileText().levelPrefixes, s) + std::to_string(level) + "]");
}

std::string BoardHeaderLine() { return Ended(StructureFileText().boardHeader); }

std::string MenuLine(std::string_view hostLine) {
  std::string line;
  for (const char c : hostLine) {
    // Stops at 256 kept bytes, one past the capacity; WholeCharacters then cuts back to 255
    // without splitting a character.
    if (line.size() > kStructureLineCapacity) break;
    if (c != '\r' && c != '\n') line += c;
  }
  return Ended(std::string(WholeCharacters(line, kStructureLineCapacity)));
}

}  // namespace rumo
