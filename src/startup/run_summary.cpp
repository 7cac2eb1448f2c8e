#include "startup/run_summary.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/utilities/number_text.h"

namespace rumo {
namespace {

struct OutcomeRow {
  RunOutcome outcome;
  int exitCode;
  std::string_view text;
};

constexpr std::array kOutcomes = {
    OutcomeRow{RunOutcome::kDone, 0, "done"},
    OutcomeRow{RunOutcome::kDialFailed, 10, "modem or dial failed"},
    OutcomeRow{RunOutcome::kLoginRefused, 11, "log-in refused"},
    OutcomeRow{RunOutcome::kLineLost, 12, "line lost"},
    OutcomeRow{RunOutcome::kStopped, 13, "stopped"},
    OutcomeRow{RunOutcome::kFileError, 14, "disk or file error"},
    OutcomeRow{RunOutcome::kConfigError, 15, "configuration error"},
    OutcomeRow{RunOutcome::kFeeCap, 16, "fee cap reached"},
};

const OutcomeRow& RowOf(RunOutcome outcome) {
  return *std::ranges::find(kOutcomes, outcome, &OutcomeRow::outcome);
}

std::string Named(std::string_view what, int number, const std::string& name) {
  std::string text = std::string(what) + " " + std::to_string(number);
  if (!name.empty()) text += " (" + name + ")";
  return text;
}

std::string CallLine(std::string_view label, const std::optional<CallTally>& call) {
  const std::string head(label);
  if (!call) return head + ": none\n";
  // The clock reads -1 seconds at the turn of a minute, as TELFEE writes it: 00.
  const OnlineClock& c = call->length;
  const std::string length = ZeroPad2(c.hours).Str() + ":" + ZeroPad2(c.minutes).Str() + ":" +
                             ZeroPad2(std::max<int>(c.seconds, 0)).Str();
  const std::string fee = std::to_string(call->fee) + " yen";
  if (call->stillUp) return head + ": " + length + " so far, " + fee + " so far, still on line\n";
  return head + ": " + length + ", " + fee + "\n";
}

std::string RoomLine(const RoomTally& room) {
  std::string place = room.service;
  if (!room.room.empty()) place += " " + room.room;
  const std::string unit = room.titlesOnly ? " title" : " message";
  return "room: " + place + ": " + std::to_string(room.entries) + unit + (room.entries == 1 ? "" : "s") +
         "\n";
}

}  // namespace

int RunExitCode(RunOutcome outcome) { return RowOf(outcome).exitCode; }

std::string RunSummary(const RunReport& report, const RunHeading& heading) {
  std::string text = "run: " + Named("pattern", heading.pattern, heading.patternName) + " over " +
                     Named("access point", heading.accessPoint, heading.accessPointName) + "\n";
  for (const CallTally& cut : report.cutCalls) text += CallLine("call cut by a lost line", cut);
  text += CallLine("call", report.call);
  for (const RoomTally& room : report.rooms) text += RoomLine(room);
  text += "mail: " + std::to_string(report.mailsRead) + " read, " + std::to_string(report.mailsSent) +
          " sent, " + std::to_string(report.mailsDeleted) + " deleted\n";
  text += "transfers: " + std::to_string(report.downloads) + " downloaded, " +
          std::to_string(report.uploads) + " uploaded, " + std::to_string(report.transfersCut) +
          " cut short\n";
  for (const std::string& failure : report.failures) text += "failed: " + failure + "\n";
  const OutcomeRow& end = RowOf(report.outcome);
  text += "end: " + std::string(end.text) + (report.why.empty() ? "" : ": " + report.why) + "\n";
  text += "exit: " + std::to_string(end.exitCode) + "\n";
  return text;
}

void PrintRunSummary(std::FILE* out, const RunReport& report, const RunHeading& heading, bool quiet) {
  if (quiet && report.outcome == RunOutcome::kDone) return;
  std::fputs(RunSummary(report, heading).c_str(), out);
  std::fflush(out);
}

}  // namespace rumo
