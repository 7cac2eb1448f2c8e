// The PAD command table's look-ups.
#include "pad/script/pad_command_table.h"

#include <cstddef>

namespace rumo {
namespace {

struct BlockLineText {
  std::string_view prefix;
  std::string_view name;
};

// Rows follow the order of PadBlockLine, since both look-ups index by the enumerator's value: kId
// is 4 and gives "#ID=" and "ID".
constexpr std::array<BlockLineText, 8> kBlockLineTexts = {{
    {"#JUMP=", "JUMP"},
    {"#MES=", "MES"},
    {"#OSL=", "OSL"},
    {"#NO=", "NO"},
    {"#ID=", "ID"},
    {"#TITLE=", "TITLE"},
    {"#FILE=", "FILE"},
    {"#END", "END"},
}};

// PadCommandOf indexes the table by id.
constexpr bool TableInIdOrder() {
  for (std::size_t i = 0; i < kPadCommands.size(); ++i) {
    if (static_cast<std::size_t>(kPadCommands[i].id) != i) return false;
  }
  return true;
}
// A row out of place stops the build; otherwise PadCommandOf would return another command's entry.
static_assert(TableInIdOrder());

}  // namespace

std::string_view BlockLinePrefix(PadBlockLine line) {
  return kBlockLineTexts[static_cast<std::size_t>(line)].prefix;
}

std::string_view BlockLineName(PadBlockLine line) {
  return kBlockLineTexts[static_cast<std::size_t>(line)].name;
}

bool MatchesCommand(const PadCommand& command, std::string_view line) {
  return command.match == PadMatch::kPrefix ? line.starts_with(command.name) : line == command.name;
}

// The result points into the static table, so callers don't own it. "#LOGOUT x" finds kLogout by
// prefix, but "#POST x" finds nothing, as "#POST" must be the whole line.
const PadCommand* FindPadCommand(std::string_view line) {
  for (const PadCommand& command : kPadCommands) {
    if (MatchesCommand(command, line)) return &command;
  }
  return nullptr;
}

const PadCommand& PadCommandOf(PadCommandId id) { return kPadCommands[static_cast<std::size_t>(id)]; }

}  // namespace rumo
