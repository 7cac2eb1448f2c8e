// An access point without a telephone number cannot be dialled: it is
// refused in the chooser, which stays open for another.
#include "patrol/run/choose_access_point.h"

#include <array>
#include <string>

#include "platform/utilities/sjis_text.h"
#include "widgets/choose_row.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

constexpr int kNamesX = 30;
constexpr int kNamesY = 7;
constexpr std::size_t kNameWidth = 20;

bool HasNumber(const HostRecord& ap) {
  return ap.phone.View().find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace

int ChooseAccessPoint(Program& program) {
  std::array<std::string, kAccessPoints> names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = program.config.hosts[i].apName.Str();
    // Every row as wide as the longest name can be, so the highlight is too.
    names[i].resize(kNameWidth, ' ');
  }
  static const std::string noNumber = Sjis(" 電話番号が設定されていません ");
  int row = program.call.accessPointIndex - 1;
  for (;;) {
    row = ChooseRow(program.machine, kNamesX, kNamesY, names, row);
    if (row < 0) return 0;
    if (HasNumber(program.config.hosts[static_cast<std::size_t>(row)])) break;
    MessageBox(program.machine, noNumber, kRed);
  }
  program.call.accessPointIndex = row + 1;
  return row + 1;
}

}  // namespace rumo
