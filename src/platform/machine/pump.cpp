#include "platform/machine/pump.h"

#include <algorithm>
#include <utility>

#include "platform/machine/machine.h"
#include "platform/utilities/signal_table.h"

namespace rumo {
namespace {

bool ScreenChanged(const Machine& machine) {
  const PumpState& pump = machine.pump;
  return machine.display != nullptr &&
         (!pump.everShown || machine.screen.generation != pump.shownGeneration || machine.display->Stale());
}

// The changed screen to the display, at most once per kFlushInterval; true
// when the changes had to wait for the throttle.
bool FlushScreen(Machine& machine, Micros now) {
  PumpState& pump = machine.pump;
  if (!ScreenChanged(machine)) return false;
  if (now - pump.lastFlush < kFlushInterval) return true;
  machine.display->Render(machine.screen);
  pump.shownGeneration = machine.screen.generation;
  pump.everShown = true;
  pump.lastFlush = now;
  return false;
}

// Line bytes into the ring, keys into the queue, the ticks advanced; true
// when a line byte or a key arrived.
bool DoPendingWork(Machine& machine) {
  const Micros now = machine.clock->Now();
  const bool lineBytes = FillRing(machine.line, now) > 0;
  const std::size_t keysBefore = machine.keyboard.queue.count;
  CollectKeys(machine);
  AdvanceTicks(machine.timer, machine.screen, now);
  return lineBytes || machine.keyboard.queue.count > keysBefore;
}

// The put-off work, once its time has come; taken off first, so that it may
// put off more.
void DoDueWork(Machine& machine, Micros now) {
  DueWork& work = machine.pump.dueWork;
  if (work.run == nullptr || now < work.due) return;
  const DueWork taken = std::exchange(work, DueWork{});
  taken.run(taken.owner);
}

}  // namespace

void Pump(Machine& machine, Micros maxWait) {
  EndOnExitSignal();
  const bool arrived = DoPendingWork(machine);
  const Micros now = machine.clock->Now();
  DoDueWork(machine, now);

  // The nearest deadline: the caller's, the call clock's next second, the
  // keyboard's and the line backend's own.
  Micros deadline = now;
  if (!arrived && maxWait > 0) {
    deadline = maxWait >= kForever - now ? kForever : now + maxWait;
    if (machine.timer.clockShown) deadline = std::min(deadline, NextSecondDue(machine.timer));
    deadline = std::min(deadline, KeyboardDue(machine));
    if (machine.pump.dueWork.run != nullptr) deadline = std::min(deadline, machine.pump.dueWork.due);
  }
  std::vector<pollfd>& fds = machine.pump.fds;
  fds.clear();
  deadline = std::max(now, std::min(deadline, PrepareLineWait(machine.line, fds, now)));
  const std::size_t lineFds = fds.size();
  if (const int keyFd = KeyboardFd(machine); keyFd >= 0) fds.push_back(pollfd{keyFd, POLLIN, 0});

  // Nothing changed stays unshown while the program sleeps: a flush the
  // throttle holds back shortens the sleep to when it may go out.
  if (FlushScreen(machine, now)) deadline = std::min(deadline, machine.pump.lastFlush + kFlushInterval);
  // With the deadline now this only looks, so the backend is served on every pump.
  machine.clock->Wait(fds, deadline);
  EndOnExitSignal();
  ServiceLine(machine.line, std::span(fds).first(lineFds), machine.clock->Now());

  DoPendingWork(machine);
  DoDueWork(machine, machine.clock->Now());
  FlushScreen(machine, machine.clock->Now());
}

}  // namespace rumo
