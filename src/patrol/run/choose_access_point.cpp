// An access point without a telephone number cannot be dialled: it is
// refused in the chooser, which stays open for another.
#include "patrol/run/choose_access_point.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/unused_entry.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/choose_row.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

constexpr int kNamesX = 30;
constexpr int kNamesY = 7;
constexpr std::size_t kNameWidth = 20;

bool Registered(const HostRecord& host) { return !StartsWith(host.apName.View(), UnusedEntryName()); }

// The access point chosen last while it is registered, else the first one
// that is: an unused entry is nothing to dial.
int FirstRow(const Program& program) {
  const auto& hosts = program.config.hosts;
  const int last = program.call.accessPointIndex - 1;
  if (last >= 0 && last < kAccessPoints && Registered(hosts[static_cast<std::size_t>(last)])) return last;
  const auto found = std::ranges::find_if(hosts, Registered);
  return found == hosts.end() ? 0 : static_cast<int>(found - hosts.begin());
}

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
  int row = FirstRow(program);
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
