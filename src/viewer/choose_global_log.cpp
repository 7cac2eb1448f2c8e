// The global logs' place and names, their listing (the newest, in bounded
// memory), and the chooser window with its scrolling.
#include "viewer/choose_global_log.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>

#include "dialogue/call_logs.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/char_bounds.h"
#include "widgets/menu_cursor.h"
#include "widgets/message_box.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr std::size_t kPatternNameBytes = 20;  // as the calls cut it
constexpr std::string_view kDefaultName = "VAN$M$D.LOG";
constexpr int kFrameX = 56;
constexpr int kFrameY = 6;
constexpr int kFrameRows = 11;
constexpr int kFrameColumns = 14;
constexpr int kNameX = 57;
constexpr int kFirstRow = 7;
constexpr int kRows = 10;
constexpr int kNameWidth = 13;

bool IsDateField(char c) {
  const int upper = std::toupper(static_cast<unsigned char>(c));
  return upper == 'M' || upper == 'D' || upper == 'H';
}

void ShowNames(Screen& screen, const std::vector<std::string>& names, int top) {
  for (int a = 0; a < kRows; ++a) {
    const std::size_t i = static_cast<std::size_t>(top) + static_cast<std::size_t>(a);
    const std::string_view name = i < names.size() ? std::string_view(names[i]) : std::string_view();
    const std::string_view shown = name.substr(0, CharStart(name, kNameWidth));
    WriteText(screen, kNameX, kFirstRow + a, PadRight(shown, kNameWidth).View(), kWhite);
  }
}

// The index chosen with Return, or -1 for ESC. The highlight moves within
// the window and the window by one name at its ends; neither wraps.
int ChooseName(Machine& machine, const std::vector<std::string>& names) {
  const int count = static_cast<int>(names.size());
  const int shownRows = std::min(count, kRows);
  int top = 0;
  int row = 0;
  for (;;) {
    ShowNames(machine.screen, names, top);
    const Key key = ReadKeyOnBar(machine, kNameX, kFirstRow + row, kNameWidth - 1);
    if (key == ProgramKey::kUp) {
      if (row > 0) {
        --row;
      } else if (top > 0) {
        --top;
      }
    } else if (key == ProgramKey::kDown) {
      if (row < shownRows - 1) {
        ++row;
      } else if (top + row < count - 1) {
        ++top;
      }
    }
    if (key.byte == kCr) return top + row;
    if (key.byte == kEsc) return -1;
  }
}

}  // namespace

GlobalLogPlace GlobalLogPlaceOf(const ConfigRecord& config) {
  const GlobalLogSplit split = SplitGlobalLogName(config.globalLogName.View(), config.logDir.View());
  if (split.name.empty()) return {.dir = config.logDir.Str(), .name = std::string(kDefaultName)};
  return {.dir = split.dir, .name = std::string(split.name.substr(0, kPatternNameBytes))};
}

bool HasDateFields(std::string_view pattern) {
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] != '$') continue;
    if (IsDateField(pattern[i + 1])) return true;
    ++i;
  }
  return false;
}

bool MatchesLogPattern(std::string_view pattern, std::string_view name) {
  std::size_t at = 0;  // in name
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '$') {
      if (at >= name.size() || name[at] != pattern[i]) return false;
      ++at;
      continue;
    }
    if (++i == pattern.size()) break;
    if (!IsDateField(pattern[i])) continue;
    if (name.size() - at < 2) return false;
    at += 2;
  }
  return at == name.size();
}

std::vector<std::string> FindGlobalLogs(const GlobalLogPlace& place) {
  struct Found {
    std::int64_t written = 0;  // nanoseconds since the epoch
    std::string name;
    [[nodiscard]] bool NewerThan(const Found& other) const {
      return written != other.written ? written > other.written : name > other.name;
    }
  };
  std::vector<Found> found;  // newest first, never more than the chooser holds
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(place.dir.c_str()), ::closedir);
  if (!listing) return {};
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (!MatchesLogPattern(place.name, name)) continue;
    struct stat status {};
    if (::fstatat(::dirfd(listing.get()), entry->d_name, &status, 0) != 0) continue;  // gone meanwhile
    Found log{.written = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec,
              .name = std::string(name)};
    if (found.size() == kGlobalLogChoices && !log.NewerThan(found.back())) continue;
    const auto at =
        std::find_if(found.begin(), found.end(), [&](const Found& f) { return log.NewerThan(f); });
    found.insert(at, std::move(log));
    if (found.size() > kGlobalLogChoices) found.pop_back();
  }
  std::vector<std::string> names;
  names.reserve(found.size());
  for (Found& f : found) names.push_back(std::move(f.name));
  return names;
}

std::string ChooseGlobalLog(Machine& machine, const ConfigRecord& config) {
  static const std::string kNoLogs = Sjis("対象ログがありません");
  const GlobalLogPlace place = GlobalLogPlaceOf(config);
  if (!HasDateFields(place.name)) {
    std::string name;  // the one name the calls write, the dropped "$x" left out
    for (std::size_t i = 0; i < place.name.size(); ++i) {
      if (place.name[i] == '$') {
        ++i;
      } else {
        name += place.name[i];
      }
    }
    return place.dir + name;
  }
  const std::vector<std::string> names = FindGlobalLogs(place);
  if (names.empty()) {
    MessageBox(machine, kNoLogs, kRed);
    return {};
  }
  const SavedScreenGuard saved(machine.screen);
  DrawFrame(machine.screen, kFrameX, kFrameY, kFrameRows, kFrameColumns, kFrameColour);
  const int chosen = ChooseName(machine, names);
  return chosen < 0 ? std::string() : place.dir + names[static_cast<std::size_t>(chosen)];
}

}  // namespace rumo
