/*
 * Leads from the free-space test through two choosers to a dial and a log-in, returning early when
 * a stage fails or is abandoned, so that the screen's top row is touched only when a call is
 * really to be made.
 */
#include "patrol/run_menu.h"

#include <array>
#include <string>

#include "line/dial_access_point.h"
#include "line/login.h"
#include "patrol/choose_access_point.h"
#include "patrol/free_space.h"
#include "platform/screen_draw.h"
#include "platform/sjis_text.h"
#include "widgets/choose_row.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

constexpr int kMenuX = 31;
constexpr int kMenuY = 9;
constexpr int kClockColonsX = 73;

constexpr int kAccessOnly = 0;  // the menu's first row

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
  // Exactly minFreeKb free still passes: with a limit of 500, 500 goes on and 499 shows the box.
  if (FreeKb(config.logDir.Str()) >= config.minFreeKb) return true;
  MessageBox(program.machine, Texts().diskLow + std::to_string(config.minFreeKb) + Texts().diskLowEnd, kRed);
  return false;
}

}  // namespace

void RunMenu(Program& program) {
  Machine& machine = program.machine;
  FlushKeys(machine);
  if (!EnoughRoomForLogs(program)) return;
  if (ChooseRow(machine, kMenuX, kMenuY, Texts().rows, kAccessOnly) != kAccessOnly) return;
  const int n = ChooseAccessPoint(program);
  // Must come before row 0 is cleared, as only the failed dial below puts the title back.
  if (n == 0) return;

  WriteText(machine.screen, 0, 0, std::string(kScreenColumns, ' '), kWhite);
  if (!DialAccessPoint(program, n)) {
    ShowTitle(machine);
    return;
  }
  // The colons land in columns 73 and 76, with two columns between them for digits.
  WriteText(machine.screen, kClockColonsX, 0, ":  :", kWhite);
  static_cast<void>(Login(program));
  StatusRight(machine, "TOP");
}

}  // namespace rumo
