#include "patrol/run/choose_access_point.h"

#include <array>
#include <string>

#include "widgets/choose_row.h"

namespace rumo {
namespace {

constexpr int kNamesX = 30;
constexpr int kNamesY = 7;
constexpr std::size_t kNameWidth = 20;

}  // namespace

int ChooseAccessPoint(Program& program) {
  std::array<std::string, kAccessPoints> names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = program.config.hosts[i].apName.Str();
    // Every row as wide as the longest name can be, so the highlight is too.
    names[i].resize(kNameWidth, ' ');
  }
  const int row = ChooseRow(program.machine, kNamesX, kNamesY, names, program.call.accessPointIndex - 1);
  if (row < 0) return 0;
  program.call.accessPointIndex = row + 1;
  return row + 1;
}

}  // namespace rumo
