// The steps the board, library and OSL readers share.
#include "patrol/readers/reader_steps.h"

#include <array>

#include "core/rts_hold.h"
#include "dialogue/wait_prompt.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_chars.h"

namespace rumo {
namespace {

constexpr std::uint8_t kLastLoggingMode = 3;
// Four digits make at most 9999, so the cast to 16 bits in ListingNumber loses nothing.
constexpr std::size_t kNumberBytes = 4;

}  // namespace

std::optional<std::uint16_t> ListingNumber(std::string_view line) {
  unsigned value = 0;
  bool digit = false;
  for (const char c : line.substr(0, kNumberBytes)) {
    // Blanks are passed over wherever they stand: "  42" gives 42, and "1 2 " gives 12.
    if (c == ' ') continue;
    if (!IsDigit(static_cast<std::uint8_t>(c))) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    digit = true;
  }
  // An empty line or four blanks end here, while "   0" still gives 0, which TitleNumber turns
  // away.
  if (!digit) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

String255 NumberedCommand(std::string_view prefix, unsigned number) {
  String255 command(prefix);
  command += std::to_string(number);
  return command;
}

bool AnyInterval(const RoomArray<std::uint8_t>& intervals) {
  for (const std::uint8_t code : intervals) {
    if (code != 0) return true;
  }
  return false;
}

// Level 3, entry 12 gives "name( 3:12)".
String255 EntryStatusText(std::string_view sjisName, int level, int entry) {
  String255 text(sjisName);
  text += "(";
  text += BlankPad2(level).View();
  text += ":";
  text += BlankPad2(entry).View();
  text += ")";
  return text;
}

bool GlobalRecordingMode(const Program& program) {
  const std::uint8_t mode = program.config.config.sigRecording;
  return mode == 2 || mode == 3;
}

CaptureRoute ReadingRoute(const Program& program, bool titleList) {
  CaptureRoute route = program.reception.route;
  // This replaces the earlier setting, so a mode above 3 turns the service log off, while the
  // global log below can only be turned on.
  route.service = program.config.config.sigRecording <= kLastLoggingMode;
  route.global = route.global || GlobalRecordingMode(program);
  route.titleList = titleList;
  return route;
}

void WriteListingLine(Program& program, std::string_view line) {
  LogFile& log = program.logs.service;
  if (!log.IsOpen()) return;
  // Lives to the end of the function and so spans the write; with no log open the line is never
  // held.
  const RtsHold hold(program.machine.line);
  log.Write(line);
}

void LeaveLevel(Program& program, int level) {
  // The wait's result is dropped, so a caller that must know about a lost line has to test for it
  // itself.
  if (level != 0) static_cast<void>(SendAndWaitPrompt(program, "F"));
}

}  // namespace rumo
