/*
 * Takes the user from the disk check through the menu to the call. The chosen row becomes a
 * RunMode, by which ChooseRun asks its questions, fills the plan and returns the access point's
 * number; a 0 from it abandons the run before anything is dialled. The two pattern modes then have
 * the PAD checked and hand their plan on, while access only passes a null plan.
 */
#include "patrol/run/run_menu.h"

#include <array>
#include <string>

#include "config/record_file.h"
#include "patrol/run/choose_access_point.h"
#include "patrol/run/choose_pattern.h"
#include "patrol/run/choose_stay_or_logout.h"
#include "patrol/run/f9_label.h"
#include "patrol/run/free_space.h"
#include "patrol/run/patrol.h"
#include "patrol/run/run_over_access_point.h"
#include "patrol/run/select_services.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/choose_row.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

constexpr int kMenuX = 31;
constexpr int kMenuY = 9;

// The menu's rows.
enum class RunMode : int { kAccessOnly = 0, kSelectedPattern = 1, kStoredPattern = 2 };

struct RunMenuTexts {
  std::array<std::string, 3> rows = {Sjis("   アクセスのみ   "), Sjis(" 指定パターン実行 "),
                                     Sjis(" 巡回パターン実行 ")};
  std::string diskLow = Sjis("ディスクの容量が ");
  std::string diskLowEnd = Sjis("Kbyte を切っています");
};

const RunMenuTexts& Texts() {
  static const RunMenuTexts texts;
  return texts;
}

bool EnoughRoomForLogs(Program& program) {
  const ConfigRecord& config = program.config.config;
  // FreeKb gives 0 for a directory it cannot measure, so with a minimum above 0 that refuses the
  // run as well.
  if (FreeKb(config.logDir.Str()) >= config.minFreeKb) return true;
  MessageBox(program.machine, Texts().diskLow + std::to_string(config.minFreeKb) + Texts().diskLowEnd, kRed);
  return false;
}

// logoutAfterPatrol from the chooser; false for ESC, which abandons the run.
bool AskStayOrLogout(Program& program) {
  const int answer = ChooseStayOrLogout(program.machine);
  // Returning before the assignment leaves logoutAfterPatrol as it was when the run is abandoned.
  if (answer == 0) return false;
  program.run.logoutAfterPatrol = answer == kLogOut;
  return true;
}

// The choices of the run: its access point (0 when abandoned) and pattern.
int ChooseRun(Program& program, RunMode mode, PatrolPlan& plan) {
  switch (mode) {
    case RunMode::kAccessOnly: return ChooseAccessPoint(program);
    case RunMode::kSelectedPattern: {
      if (!SelectServices(program, plan.pattern, true)) return 0;
      const int n = ChooseAccessPoint(program);
      // The && keeps the second question from being asked after ESC in the access point chooser.
      return n != 0 && AskStayOrLogout(program) ? n : 0;
    }
    case RunMode::kStoredPattern: {
      const int n = ChooseAccessPoint(program);
      if (n == 0) return 0;
      const int pattern = ChoosePattern(program);
      if (pattern == 0) return 0;
      // The chooser counts from 1, the records from 0: pattern 15 is record 14.
      plan.pattern = ReadRecordAt<AptRecord>(program.config.files.apt, static_cast<std::size_t>(pattern - 1));
      return AskStayOrLogout(program) ? n : 0;
    }
  }
  return 0;
}

}  // namespace

void RunMenu(Program& program) {
  Machine& machine = program.machine;
  FlushKeys(machine);
  if (!EnoughRoomForLogs(program)) return;
  const int row = ChooseRow(machine, kMenuX, kMenuY, Texts().rows, 0);
  if (row < 0) return;
  // The cast relies on the rows standing in the order of RunMode's values, and on the negative row
  // having returned above.
  const auto mode = static_cast<RunMode>(row);
  const bool patrols = mode != RunMode::kAccessOnly;
  PatrolPlan plan;
  const int n = ChooseRun(program, mode, plan);
  if (n == 0) return;
  // The pattern must be final here, as the check looks at its PAD slot; it also comes before the
  // call.
  if (patrols) CheckPadBeforeRun(program, plan, false);
  if (RunOverAccessPoint(program, n, patrols ? &plan : nullptr,
                         patrols ? RunLabel::kLogoutChoice : RunLabel::kUnchanged) == RunEnd::kPatrolled) {
    ShowF9Idle(machine);
  }
}

}  // namespace rumo
