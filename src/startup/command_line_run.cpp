// The outcome is read from what the run left: how far RunOverAccessPoint
// came, how the call ended (CallState::lastEnd) and whether a STOP came
// meanwhile (the dialogues clear their stops, the count of STOPs stays).
#include "startup/command_line_run.h"

#include <string>

#include "config/record_file.h"
#include "dialogue/hang_up_call.h"
#include "dialogue/host_wait.h"
#include "digest/run_digest.h"
#include "digest/run_tally.h"
#include "line/access_point_slots.h"
#include "line/call_tally.h"
#include "line/end_of_call.h"
#include "line/logout.h"
#include "patrol/run/f9_label.h"
#include "patrol/run/free_space.h"
#include "patrol/run/patrol.h"
#include "patrol/run/run_over_access_point.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/signal_table.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// How long the modem may take to raise CS before a run counts it as failed.
constexpr Micros kModemAnswerTime = 5'000'000;

// True for an empty text as well, since the search finds nothing there either.
bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A name from the configuration for the summary, without its padding.
std::string ShownName(std::string_view sjis) {
  // "ABC  " ends at index 2, so three characters are kept; a text of blanks alone has no such
  // index and gives an empty name.
  const std::size_t end = sjis.find_last_not_of(' ');
  return SjisToPlainUtf8(sjis.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace

// The heading starts with the two numbers; Configured adds the names as it finds them, so the
// summary of an early refusal may lack them. The error handler is given this object's address and
// must find it there for as long as it is registered.
CommandLineRun::CommandLineRun(Program& program, const RunRequest& request, std::FILE* out)
    : program_(program),
      request_(request),
      out_(out),
      heading_{.pattern = request.pattern,
               .patternName = {},
               .accessPoint = request.accessPoint,
               .accessPointName = {}},
      fileErrors_(&EndOnFileError, this) {}

// Takes the place of the normal end when a file error breaks off the run: it completes the report
// from whatever state the run had reached and returns the exit code. The owner is the pointer the
// constructor registered.
int CommandLineRun::EndOnFileError(void* owner, int /*runTimeError*/, std::string_view report) {
  auto& run = *static_cast<CommandLineRun*>(owner);
  Program& program = run.program_;
  // Cut short in the patrol: what the logs got so far still counts.
  if (program.ledger.Recording()) TallyDigest(ReadRunDigest(program), program.report);
  program.report.End(RunOutcome::kFileError, std::string(report));
  // The exit's own way out has ended the call by now, its TELFEE line written.
  if (program.call.lastEnd != CallEnd::kNone && !program.report.call) {
    // Reached when a call has ended but was not yet taken into the report; one that Run has
    // already taken keeps its figures.
    run.TakeCall();
    program.report.call->stillUp = false;
  }
  return run.Finish();
}

// The answer is false every time, so a check can record its reason and fail in a single return
// statement.
bool CommandLineRun::Refuse(RunOutcome outcome, std::string why) {
  program_.report.End(outcome, std::move(why));
  return false;
}

// The checks run from the general to the particular and stop at the first that fails. The pattern
// is read only after the access point and its user have passed, so on false the caller must not
// use it.
bool CommandLineRun::Configured(AptRecord& pattern) {
  ConfigState& state = program_.config;
  const std::string ap = "access point " + std::to_string(request_.accessPoint);
  if (state.configFilesCreated == 5) {
    return Refuse(RunOutcome::kConfigError, "no configuration in " + state.files.programDir +
                                                " (this start made one): set it up first");
  }
  const HostRecord& host = AccessPoint(state, request_.accessPoint);
  heading_.accessPointName = ShownName(host.apName.View());
  if (Blank(host.phone.View())) return Refuse(RunOutcome::kConfigError, ap + " has no telephone number");
  const std::size_t user = UserSlot(host);
  // Slots count from 0 in memory and from 1 in messages: index 0 is reported as user slot 1.
  const std::string slot = " of user slot " + std::to_string(user + 1) + " (" + ap + ")";
  if (state.config.userId[user].Empty()) return Refuse(RunOutcome::kConfigError, "no ID" + slot);
  if (state.config.password[user].Empty()) return Refuse(RunOutcome::kConfigError, "no password" + slot);
  // Patterns are numbered from 1 and records from 0, so pattern 1 is record 0.
  pattern = ReadRecordAt<AptRecord>(state.files.apt, static_cast<std::size_t>(request_.pattern - 1));
  heading_.patternName = ShownName(pattern.name.View());
  if (LastStep(pattern) == 0) {
    return Refuse(RunOutcome::kConfigError, "pattern " + std::to_string(request_.pattern) + " has no steps");
  }
  return true;
}

// These checks look at the disk and the modem rather than the settings; Run calls them once
// Configured has agreed, so a faulty setup is reported without waiting for the modem.
bool CommandLineRun::ReadyToDial() {
  const ConfigRecord& config = program_.config.config;
  // Exactly the set minimum is enough; one KB less refuses the run.
  if (const std::uint64_t free = FreeKb(config.logDir.Str()); free < config.minFreeKb) {
    return Refuse(RunOutcome::kFileError, "the LOG directory " + config.logDir.Str() + " has " +
                                              std::to_string(free) + " KB free, less than the " +
                                              std::to_string(config.minFreeKb) + " KB set");
  }
  Machine& machine = program_.machine;
  const Micros end = machine.clock->Now() + kModemAnswerTime;
  // The signal is tested before the clock, so a modem that is ready passes at once, and one that
  // raises CS during the last Pump still passes.
  while (!ClearToSend(machine.line)) {
    if (machine.clock->Now() >= end) return Refuse(RunOutcome::kDialFailed, "the modem gives no CS");
    Pump(machine, kLineSignalCheck);
  }
  return true;
}

// Leaves its result in the report rather than returning it. When a check refuses, the block is
// skipped and the reason stands there already; Finish then turns the report into the summary and
// exit code.
void CommandLineRun::Run() {
  Program& program = program_;
  program.report = RunReport{};
  program.report.active = true;
  AptRecord pattern;
  if (Configured(pattern) && ReadyToDial()) {
    const int n = request_.accessPoint;
    program.machine.console.Put(kBel);
    program.call.accessPointIndex = n;
    // NoteTheEnd and the file error handler both judge by this value, so the end of an earlier
    // call must not remain in it.
    program.call.lastEnd = CallEnd::kNone;
    program.run.logoutAfterPatrol = request_.logout;
    PatrolPlan plan;
    plan.pattern = pattern;
    CheckPadBeforeRun(program, plan, true);
    // A failed PAD check does not refuse the run; it is noted as a failure and the run goes on.
    if (InRun(plan.pattern, kPadSlot) && !plan.padCheckedOk) {
      program.report.NoteFailure("the PAD check failed: the PAD step was left out");
    }
    // Taken just before dialling, so a STOP pressed during the checks above does not mark the run
    // as stopped.
    const std::uint32_t stopsBefore = gStopsPressed;
    const RunEnd end = RunOverAccessPoint(program, n, &plan, RunLabel::kAuto);
    if (request_.headless) {
      EndTheCall(end == RunEnd::kPatrolled);
    } else if (end == RunEnd::kPatrolled) {
      ShowF9Idle(program.machine);
    }
    // Follows EndTheCall, so an end of call recorded during log-out or hang-up is judged as well.
    NoteTheEnd(end == RunEnd::kPatrolled, end != RunEnd::kDialFailed, stopsBefore);
    if (end != RunEnd::kDialFailed) TakeCall();
  }
  program.report.active = false;
}

// Nobody is there to go on with the call: it is ended here, with the
// log-out when the host is at a menu that takes it.
void CommandLineRun::EndTheCall(bool atMenu) {
  Program& program = program_;
  // Asked anew before each step: if the log-out has already brought the line down, there is
  // nothing left to hang up.
  const auto up = [&program] { return program.call.carrierPresent && !CarrierLost(program); };
  if (up() && atMenu) static_cast<void>(Logout(program));
  if (up()) static_cast<void>(HangUpCall(program));
  static_cast<void>(CheckLineLoss(program));
}

// The order of the tests is their rank, as the first that fits returns: a line lost after a STOP
// counts as lost, not stopped. When none fits, End is not called here and the outcome stays as the
// report had it.
void CommandLineRun::NoteTheEnd(bool patrolled, bool dialled, std::uint32_t stopsBefore) {
  Program& program = program_;
  RunReport& report = program.report;
  // Compares counts because the dialogues clear the stop itself, while the count keeps it.
  const bool stopped = gStopsPressed != stopsBefore;
  if (!dialled) {
    if (stopped) return static_cast<void>(report.End(RunOutcome::kStopped, "by STOP while dialling"));
    const std::string number = ShownName(AccessPoint(program.config, request_.accessPoint).phone.View());
    return static_cast<void>(
        report.End(RunOutcome::kDialFailed, "the dial of " + number + " brought no call"));
  }
  switch (program.call.lastEnd) {
    case CallEnd::kLineLost: return static_cast<void>(report.End(RunOutcome::kLineLost, "the carrier went"));
    case CallEnd::kHostSilent:
      return static_cast<void>(report.End(RunOutcome::kLineLost, "the host fell silent"));
    default: break;
  }
  // A resumed call's log-in refused leaves the patrol unfinished too.
  if ((!patrolled || !program.run.progress.Ended()) && program.call.loginFailed) {
    return static_cast<void>(report.End(RunOutcome::kLoginRefused, "the host refused the log-in"));
  }
  if (stopped) return static_cast<void>(report.End(RunOutcome::kStopped, "by STOP (SIGINT)"));
  if (!patrolled) return static_cast<void>(report.End(RunOutcome::kLineLost, "the log-in reached no menu"));
  // Comes last, so the fee cap is named only for a patrol that reached the menu and was not
  // stopped.
  if (program.call.lastEnd == CallEnd::kFeeCap) {
    const std::uint16_t cap = AccessPointExtra(program.config, request_.accessPoint).feeCap;
    report.End(RunOutcome::kFeeCap, "its next unit would pass the cap of " + std::to_string(cap) + " yen");
  }
}

void CommandLineRun::TakeCall() { program_.report.call = TallyTheCall(program_); }

// Summary and exit code come from the same report, so this belongs after Run, or at the end of the
// file error handler, which returns its value.
int CommandLineRun::Finish() {
  PrintRunSummary(out_, program_.report, heading_, request_.quiet);
  return RunExitCode(program_.report.outcome);
}

}  // namespace rumo
