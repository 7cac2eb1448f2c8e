// The structure captures' line rules, over the host's texts in Shift-JIS.
#include "patrol/structure/structure_capture_scan.h"

#include <algorithm>

#include "dialogue/host_texts.h"
#include "patrol/structure/menu_line.h"
#include "patrol/structure/structure_file_lines.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

struct CaptureTexts {
  // Item texts of a main menu, per sub-service.
  std::array<std::string, kSubServices> subServiceTexts;
  std::string forumCorner;  // 　１．前回の続き
  std::string oslCorner;    // 　１．このコーナーの案内
};

const CaptureTexts& CaptureText() {
  // Built once, on the first call. Host lines come in Shift-JIS, so the texts are converted to the
  // same bytes for comparing. The array follows the order of SubService because ScanMainMenuLine
  // uses its index as the slot.
  static const CaptureTexts kTexts = {
      .subServiceTexts = {Sjis("フォーラム"), Sjis("電子会議室"), Sjis("ＯＳＬ"), Sjis("ライブラリィ"),
                          Sjis("ＯＬＴ")},
      .forumCorner = Sjis("　１．前回の続き"),
      .oslCorner = Sjis("　１．このコーナーの案内"),
  };
  return kTexts;
}

std::string WithoutLineEnds(std::string_view line) {
  std::string bare;
  std::ranges::copy_if(line, std::back_inserter(bare), [](char c) { return c != '\r' && c != '\n'; });
  return bare;
}

bool IsCommandError(std::string_view line) { return StartsWith(line, HostText().commandError); }

}  // namespace

// The last line ending in ")" wins; other lines leave the earlier name alone. The test cannot hit
// half a double-byte character, since Shift-JIS trail bytes start at 0x40.
bool TakeServiceName(ServiceTitle& name, std::string_view line) {
  const std::string bare = WithoutLineEnds(line);
  if (!bare.ends_with(')')) return false;
  name = WholeCharacters(bare, ServiceTitle::kCapacity);
  return true;
}

void ScanMainMenuLine(MainMenuScan& scan, std::string_view line) {
  TakeServiceName(scan.name, line);
  const int item = HostMenuItemNumber(line);
  // A number that another sub-service has already taken is a garbled line's.
  if (item == 0 || std::ranges::find(scan.menuNumbers, item) != scan.menuNumbers.end()) return;
  const std::string_view text = MenuItemTextOf(line);
  const auto& texts = CaptureText().subServiceTexts;
  for (std::size_t s = 0; s < texts.size(); ++s) {
    if (StartsWith(text, texts[s]) && scan.menuNumbers[s] == 0) {
      scan.menuNumbers[s] = static_cast<std::uint8_t>(item);
      return;
    }
  }
}

std::string MainMenuLines(const MainMenuScan& scan) {
  return NameLine(scan.name.View()) + ServiceLine(scan.menuNumbers);
}

std::string ListCaptureLine(ListCapture& capture, std::string_view line) {
  if (HostMenuItemNumber(line) == 0) return {};
  // The latest menu line sets the count: one with items 3 and 4 gives 4. The cap of 14 keeps the
  // caller's level walk within the structure tables; the line itself is still returned.
  capture.count = std::min(LastItemOnLine(line), kStructureEntries);
  return MenuLine(line);
}

std::string LevelCaptureLine(LevelCapture& capture, std::string_view line) {
  if (IsCommandError(line)) capture.rejected = true;
  const std::string* corner = capture.kind == SubService::kForum ? &CaptureText().forumCorner
                              : capture.kind == SubService::kOsl ? &CaptureText().oslCorner
                                                                 : nullptr;
  // The corner text is itself a numbered item, so this test must precede the menu-line test, or it
  // would be written as a room. The flag stays set, and later lines of this capture yield nothing.
  if (corner != nullptr && StartsWith(line, *corner)) capture.intoRoom = true;
  if (capture.intoRoom || HostMenuItemNumber(line) == 0) return {};
  std::string bytes;
  // The header waits for the first menu line, so a level that shows none adds nothing to the file.
  if (!capture.headerWritten) bytes = LevelHeaderLine(capture.kind, capture.level);
  capture.headerWritten = true;
  return bytes + MenuLine(line);
}

void ScanBoardMenuLine(BoardMenuScan& scan, std::string_view line) {
  TakeServiceName(scan.name, line);
  if (IsCommandError(line)) scan.rejected = true;
  if (StartsWith(line, CaptureText().forumCorner) || StartsWith(line, CaptureText().oslCorner))
    scan.cornerSeen = true;
  // Once kKeptLines are stored further menu lines are dropped, but the name, error and corner
  // tests above still see them.
  if (HostMenuItemNumber(line) == 0 || scan.lineCount == BoardMenuScan::kKeptLines) return;
  const std::string bare = WithoutLineEnds(line);
  scan.lines[static_cast<std::size_t>(scan.lineCount++)] = WholeCharacters(bare, BoardMenuScan::kKeptBytes);
}

std::string BoardStructureFile(const BoardMenuScan& scan) {
  // The forum slot gets menu number 1 and the other four 0, not offered. Once a corner line was
  // seen, these lines are the whole file and the kept menu lines go unused.
  std::string bytes = NameLine(scan.name.View()) + ServiceLine({1, 0, 0, 0, 0});
  if (scan.cornerSeen) return bytes;
  bytes += BoardHeaderLine();
  for (int i = 0; i < scan.lineCount; ++i) bytes += MenuLine(scan.lines[static_cast<std::size_t>(i)].View());
  return bytes;
}

}  // namespace rumo
