// The journal is one record, replaced whole; it is read back only at
// start-up, where a damaged one is given up on.
#include "dialogue/call_journal.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "config/call_journal_record.h"
#include "core/rts_hold.h"
#include "dialogue/call_logs.h"
#include "dialogue/telfee_line.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/read_small_file.h"
#include "platform/utilities/replace_file.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

constexpr int kMaxHours = UINT16_MAX;

int ClockMinute(const OnlineClock& clock) { return clock.hours * 60 + clock.minutes; }

CallJournalRecord RecordOf(const TelfeeCall& call, int accessPoint) {
  const auto byte = [](int v) { return static_cast<std::uint8_t>(v); };
  CallJournalRecord r;
  r.tag = kCallJournalTag;
  r.accessPoint = byte(accessPoint);
  r.startYear = call.startDate.year;
  r.startMonth = byte(call.startDate.month);
  r.startDay = byte(call.startDate.day);
  r.startHour = byte(call.startTime.hour);
  r.startMinute = byte(call.startTime.minute);
  r.startSecond = byte(call.startTime.second);
  r.hours = static_cast<std::uint16_t>(std::clamp<int>(call.length.hours, 0, kMaxHours));
  r.minutes = byte(std::clamp<int>(call.length.minutes, 0, 59));
  r.seconds = byte(std::clamp<int>(call.length.seconds, 0, 59));
  r.feePer3Min = call.feePer3Min;
  r.speed = call.speed;
  return r;
}

TelfeeCall CallOf(const CallJournalRecord& r) {
  return {.startDate = {.year = r.startYear, .month = r.startMonth, .day = r.startDay},
          .startTime = {.hour = r.startHour, .minute = r.startMinute, .second = r.startSecond},
          .length = {.hours = static_cast<std::int16_t>(std::min<int>(r.hours, INT16_MAX)),
                     .minutes = r.minutes,
                     .seconds = r.seconds},
          .feePer3Min = r.feePer3Min,
          .speed = r.speed};
}

void WriteJournal(Program& program) {
  const TelfeeCall call = CallOnTheLine(program);
  const auto bytes = Serialize(RecordOf(call, program.call.accessPointIndex));
  const RtsHold hold(program.machine.line);
  ReplaceFile(program.config.files.cal, bytes);
  program.call.journalMinute = ClockMinute(call.length);
}

void RemoveJournal(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) FatalIoErrorFromErrno(IoOperation::kErase, path);
}

}  // namespace

void StartCallJournal(Program& program) {
  if (program.config.files.cal.empty()) return;
  WriteJournal(program);
}

void KeepCallJournal(Program& program) {
  const CallState& call = program.call;
  if (call.journalMinute < 0 || !call.carrierPresent) return;
  if (ClockMinute(program.machine.timer.onlineClock) == call.journalMinute) return;
  WriteJournal(program);
}

void EndCallJournal(Program& program) {
  if (program.call.journalMinute < 0) return;
  program.call.journalMinute = -1;
  const RtsHold hold(program.machine.line);
  RemoveJournal(program.config.files.cal);
}

std::string_view LeftCallMarker() {
  static const std::string marker = Sjis("  (異常終了)");
  return marker;
}

bool FinishLeftCall(ConfigState& state) {
  const std::string& path = state.files.cal;
  if (path.empty()) return false;
  // Up to one byte more than a journal holds: a longer file is none either,
  // and so is anything but a plain file (a FIFO there must not hold the start).
  const std::optional<std::vector<std::uint8_t>> bytes = ReadSmallFile(path, CallJournalRecord::kSize + 1);
  if (!bytes) return false;
  if (const std::optional<CallJournalRecord> record = DecodeCallJournal(*bytes)) {
    const TelfeeCall call = CallOf(*record);
    LogFile telfee;
    OpenTelfeeLog(state.config, telfee);
    telfee.Write(TelfeeLine(call, LeftCallMarker()));
    telfee.Close();
    AccessPoint(state, record->accessPoint).lastAccess = CallStartText(call.startDate, call.startTime);
    WriteHostRecords(state);
  }
  RemoveJournal(path);
  return true;
}

}  // namespace rumo
