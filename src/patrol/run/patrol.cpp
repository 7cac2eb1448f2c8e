// A visit clears the stop it ends, so a stop during a visit skips the rest of
// that service only; a stop during the PAD, MAIL or BILL step, or between
// steps, is still pending at the step's end and ends the patrol. The fee cap
// ends it too, at a room's end or a step's, and always with the log-out.
#include "patrol/run/patrol.h"

#include <string>

#include "core/scoped_flag.h"
#include "dialogue/host_wait.h"
#include "line/end_of_call.h"
#include "line/fee_cap.h"
#include "line/logout.h"
#include "pad/script/check_pad.h"
#include "patrol/run/collect_billing.h"
#include "patrol/run/mail_step.h"
#include "patrol/service/current_service.h"
#include "patrol/visit/service_visit.h"
#include "platform/keys/stop_key.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

bool HasStep(const AptRecord& pattern, int slot, int step) {
  return pattern.position[static_cast<std::size_t>(slot - 1)] == step;
}

// No stop stands and the fee cap is not reached: the next part of a step may begin.
bool GoesOn(Program& program) { return !gAbortRequested && !FeeCapReached(program); }

// The first service slot with the step is visited; the others with the same
// step are not.
void VisitServiceOfStep(Program& program, CurrentService& current, const AptRecord& pattern, int step) {
  for (int slot = kFirstServiceSlot; slot <= kPatternSlots && GoesOn(program); ++slot) {
    if (!HasStep(pattern, slot, step)) continue;
    program.machine.console.Put(kBel);
    ServiceVisit(program, current, slot - kFirstServiceSlot);
    return;
  }
}

bool LineUp(Program& program) { return program.call.carrierPresent && !CarrierLost(program); }

// A part that ended with the line up is done: a resumed patrol passes over
// it. One that the line cut runs again.
template <typename Run>
void RunPart(Program& program, StepPart part, Run&& run) {
  PatrolProgress& progress = program.run.progress;
  if (progress.PartDone(part)) return;
  run();
  if (LineUp(program)) progress.NotePart(part);
}

void RunStep(Program& program, PatrolPlan& plan, CurrentService& current, int step) {
  const AptRecord& pattern = plan.pattern;
  if (HasStep(pattern, kPadSlot, step) && plan.padCheckedOk) {
    if (program.padStep != nullptr) program.padStep(program);
    // A PAD the line cut runs again on a resumed call; its journal passes
    // over the postings and mails it sent.
    plan.padCheckedOk = !LineUp(program);
  }
  if (HasStep(pattern, kMailSlot, step) && GoesOn(program)) {
    RunPart(program, StepPart::kMail, [&] { ReadMailStep(program); });
  }
  if (HasStep(pattern, kBillSlot, step) && GoesOn(program)) {
    RunPart(program, StepPart::kBill, [&] { CollectBilling(program); });
  }
  RunPart(program, StepPart::kService, [&] { VisitServiceOfStep(program, current, pattern, step); });
}

void GoOnWithPatrol(Program& program, PatrolPlan& plan) {
  {
    const ScopedFlag running(program.run.patrolRunning, true);
    Patrol(program, plan);
  }
  if (program.run.logoutAfterPatrol) {
    static_cast<void>(Logout(program));
    // Whatever the last step left, the next call starts from start-up's route.
    program.reception.route = kStartupRoute;
  }
  // A hang-up or a lost line ends the call within the run, so that the
  // call's TELFEE line is part of what the run wrote.
  static_cast<void>(CheckLineLoss(program));
}

}  // namespace

void Patrol(Program& program, PatrolPlan& plan) {
  static const std::string stopped = Sjis(" 巡回を中断しました ");
  static const std::string ended = Sjis(" 巡回が終了しました ");
  static const std::string capped = Sjis(" 料金の上限で巡回を終了しました ");
  CurrentService current;
  const int last = LastStep(plan.pattern);
  PatrolProgress& progress = program.run.progress;
  for (int step = progress.FirstStep(); step <= last && !FeeCapReached(program); ++step) {
    RunStep(program, plan, current, step);
    if (program.call.capReached) break;
    // A stop with the line up is the user's (or a dialogue's): the patrol is
    // over. A step the line cut is not done: it is left to a resume.
    const bool lineUp = LineUp(program);
    if (gAbortRequested || !lineUp) {
      if (lineUp) progress.End();
      ClearStop(program);
      MessageBox(program.machine, stopped, kRed);
      program.run.logoutAfterPatrol = false;
      return;
    }
    progress.StepDone(step);
  }
  progress.End();
  if (program.call.capReached) {
    // The call is to end whatever F9 or the run menu chose.
    ClearStop(program);
    MessageBox(program.machine, capped, kRed);
    program.run.logoutAfterPatrol = true;
    return;
  }
  MessageBox(program.machine, ended, kRed);
}

void CheckPadBeforeRun(Program& program, PatrolPlan& plan, bool unattended) {
  plan.padCheckedOk =
      InRun(plan.pattern, kPadSlot) && CheckPad(program, program.config.config.upDir.View(), unattended);
}

void RunPatrol(Program& program, PatrolPlan& plan) {
  program.run.progress.Begin();
  GoOnWithPatrol(program, plan);
}

void ResumePatrol(Program& program, PatrolPlan& plan) {
  program.run.progress.Resume();
  GoOnWithPatrol(program, plan);
}

}  // namespace rumo
