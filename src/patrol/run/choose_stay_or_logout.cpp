/*
 * Adds 1 to the row chosen: row 0 becomes kStayOnLine, row 1 kLogOut, and the -1 of a cancelled
 * chooser 0.
 */
#include "patrol/run/choose_stay_or_logout.h"

#include <array>
#include <string>

#include "platform/utilities/sjis_text.h"
#include "widgets/choose_row.h"

namespace rumo {
namespace {

constexpr int kRowsX = 35;
constexpr int kRowsY = 11;

}  // namespace

int ChooseStayOrLogout(Machine& machine) {
  static const std::array<std::string, 2> rows = {Sjis("通信 継続"), Sjis("回線 切断")};
  return ChooseRow(machine, kRowsX, kRowsY, rows, 0) + 1;
}

}  // namespace rumo
