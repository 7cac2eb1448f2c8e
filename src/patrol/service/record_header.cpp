// The record header's fields in their fixed widths.
#include "patrol/service/record_header.h"

#include "core/rts_hold.h"
#include "patrol/service/service_kind_name.h"
#include "platform/utilities/calendar.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr int kCodeWidth = 20;
constexpr int kKindWidth = 12;

}  // namespace

std::string RecordHeaderLine(std::string_view code, std::string_view kindName, int level, int room,
                             const DosDate& date, const DosTime& time) {
  std::string line = "\r\n---/ ";
  line += PadRight(code, kCodeWidth).View();
  line += " (";
  if (level != 0) {
    line += BlankPad2(level).View();
    line += ',';
  }
  line += BlankPad2(room).View();
  // Both forms take 7 characters after the opening bracket, 2 + 1 + 2 + 2 with a level and 2 + 5
  // without, so the columns behind them line up.
  line += level != 0 ? ") " : "   ) ";
  line += " /--";
  line += PadRight(kindName, kKindWidth).View();
  line += "--/ ";
  line += std::to_string(date.year) + "/" + ZeroPad2(date.month).Str() + "/" + ZeroPad2(date.day).Str();
  line += " (";
  line += WeekdayName(date.year, date.month, date.day);
  line += ") ";
  line += ZeroPad2(time.hour).Str() + ":" + ZeroPad2(time.minute).Str() + ":" + ZeroPad2(time.second).Str();
  line += "\r\n";
  return line;
}

void WriteRecordHeader(Program& program, const CurrentService& current, int level, int room) {
  LogFile& log = program.logs.service;
  // Without an open log nothing is built and the line's RTS is left alone.
  if (!log.IsOpen()) return;
  // Made before RTS is held off, so the hold covers the write alone. The call's start is passed,
  // not the present moment, so the headers of one call all bear the same time.
  const std::string line =
      RecordHeaderLine(current.service.code.View(), ServiceKindName(current.service.kind), level, room,
                       program.call.callStartDate, program.call.callStartTime);
  const RtsHold hold(program.machine.line);
  log.Write(line);
}

}  // namespace rumo
