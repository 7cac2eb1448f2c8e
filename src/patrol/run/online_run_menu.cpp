/*
 * Shows three rows and turns the chosen one into a call of RunSelected, whose flag is false only
 * for the pointer setting. The third row first asks for a count and stores it in
 * program.run.latestCount, so that it is in place when the run starts.
 */
#include "patrol/run/online_run_menu.h"

#include <array>
#include <charconv>
#include <string>

#include "patrol/run/run_selected.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/choose_row.h"
#include "widgets/line_edit.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr int kMenuX = 31;
constexpr int kMenuY = 9;
constexpr int kCountX = 30;
constexpr int kCountY = 15;
constexpr int kCountWidth = 10;

// The values are the indices of Rows(), as ChooseRow returns them; reordering one means reordering
// the other.
enum Row : int { kSelected = 0, kPointers = 1, kLatest = 2 };

const std::array<std::string, 3>& Rows() {
  static const std::array<std::string, 3> rows = {Sjis(" 指定サービス実行 "), Sjis(" 未読ポインタ設定 "),
                                                  Sjis("   指定未読巡回   ")};
  return rows;
}

// The menu again with its last row marked while the count is typed.
std::uint16_t AskLatestCount(Machine& machine) {
  static const std::string title = Sjis("指定数");
  Screen& screen = machine.screen;
  const SavedScreenGuard saved(screen);
  // The first row can stand for all: each is 18 bytes in Shift-JIS, one byte to a cell.
  const int width = static_cast<int>(Rows()[0].size());
  DrawFrame(screen, kMenuX - 1, kMenuY - 1, static_cast<int>(Rows().size()) + 1, width + 1, kFrameColour);
  for (std::size_t i = 0; i < Rows().size(); ++i) {
    WriteText(screen, kMenuX, kMenuY + static_cast<int>(i), Rows()[i], kWhite);
  }
  ReverseBar(screen, kMenuX, kMenuY + kLatest, width - 1, kMarkColour);
  const String255 text = TitledLineEdit(machine, kCountX, kCountY, kCountWidth, "100", title);
  return LatestCountOf(text.View());
}

}  // namespace

std::uint16_t LatestCountOf(std::string_view text) {
  std::uint16_t n = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, n);
  // from_chars stops at the first non-digit without an error, so "12a" is caught only by ptr !=
  // end; "70000" and an empty text fail through ec.
  if (ec != std::errc() || ptr != end) return 0;
  return n;
}

void OnlineRunMenu(Program& program) {
  Machine& machine = program.machine;
  switch (ChooseRow(machine, kMenuX, kMenuY, Rows(), kSelected)) {
    case kSelected: RunSelected(program, true); break;
    case kPointers: RunSelected(program, false); break;
    case kLatest:
      program.run.latestCount = AskLatestCount(machine);
      RunSelected(program, true);
      break;
    // ESC gives a negative row, which matches no case, so nothing runs.
    default: break;
  }
}

}  // namespace rumo
