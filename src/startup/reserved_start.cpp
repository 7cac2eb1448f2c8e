#include "startup/reserved_start.h"

#include <array>
#include <string>

#include "config/record_file.h"
#include "core/dos_clock.h"
#include "patrol/run/f9_label.h"
#include "patrol/run/patrol.h"
#include "patrol/run/run_over_access_point.h"
#include "platform/machine/key_wait.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr int kFaceX = 4;
constexpr int kFaceY = 2;
constexpr int kFaceWidth = 10;
constexpr int kNowX = 12;

struct WaitingTexts {
  std::string now = Sjis("現在時刻:");
  std::string reserved = Sjis("予約時刻:");
  // A sleeping face that breathes once in ten seconds, by the units digit.
  std::array<std::string, 10> faces = {
      Sjis("(__)"),       Sjis("(__)."),    Sjis("(__).｡"),  Sjis("(__).｡z"), Sjis("(__).｡zZ"),
      Sjis("(__).｡zZＺ"), Sjis("(__).｡zZ"), Sjis("(__).｡z"), Sjis("(__).｡"),  Sjis("(__)."),
  };
};

const WaitingTexts& Texts() {
  static const WaitingTexts texts;
  return texts;
}

void DrawWaitingBox(Screen& screen, const Reservation& r) {
  HideCursor(screen);
  DrawFrame(screen, 2, 3, 3, 15, kFrameColour);
  WriteText(screen, 3, 4, Texts().now, kWhite);
  WriteText(screen, 3, 5, Texts().reserved + BlankPad2(r.hour).Str() + ":" + BlankPad2(r.minute).Str(),
            kWhite);
}

// The box until the reserved minute or ESC; true for the minute.
bool WaitForTheMinute(Program& program, const Reservation& r) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  // Written when the second changes, so that the screen is redrawn once a second.
  int shownSecond = -1;
  for (;;) {
    const Key key = PollKey(machine);
    const DosTime now = ReadDosClock(*machine.clock).time;
    if (now.second != shownSecond) {
      shownSecond = now.second;
      WriteText(screen, kNowX, 4, ZeroPad2(now.hour).Str() + ":" + ZeroPad2(now.minute).Str(), kWhite);
      WriteText(screen, kFaceX, kFaceY, PadRight(Texts().faces[now.second % 10], kFaceWidth).View(), kWhite);
    }
    if (key.byte == kEsc) return false;
    if (now.hour == r.hour && now.minute == r.minute) return true;
    Pump(machine, kReservationPoll);
  }
}

void EraseWaitingBox(Screen& screen) {
  DrawFrame(screen, 2, 3, 3, 18, kEraseColour);
  WriteText(screen, kFaceX, kFaceY, std::string(kFaceWidth, ' '), kWhite);
}

}  // namespace

void ReservedStart(Program& program, const Reservation& reservation) {
  if (!Complete(reservation)) return;
  Machine& machine = program.machine;
  DrawWaitingBox(machine.screen, reservation);
  const bool due = WaitForTheMinute(program, reservation);
  EraseWaitingBox(machine.screen);
  ShowCursor(machine.screen);
  if (!due) return;

  machine.console.Put(kBel);
  program.call.accessPointIndex = reservation.accessPoint;
  program.run.logoutAfterPatrol = true;
  PatrolPlan plan;
  plan.pattern =
      ReadRecordAt<AptRecord>(program.config.files.apt, static_cast<std::size_t>(reservation.pattern - 1));
  CheckPadBeforeRun(program, plan, true);
  if (RunOverAccessPoint(program, reservation.accessPoint, &plan, RunLabel::kAuto) != RunEnd::kPatrolled)
    return;
  ShowF9Idle(machine);
}

}  // namespace rumo
