// The per-line rules of the structure captures: what each received line
// adds to the name, the menu numbers, a list's count or a board's kept
// lines, and which file lines it becomes. The captures wait for the host
// and feed lastLine here; nothing here talks to the host.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "patrol/structure/service_structure.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// The line without any CR or LF, when it ends with ")", becomes the name:
// the whole characters of its first 50 bytes. Returns whether it did.
bool TakeServiceName(ServiceTitle& name, std::string_view line);

// A service's main menu, line by line: its name, and the item numbers of the
// first menu lines whose text starts with "フォーラム", "電子会議室", "ＯＳＬ",
// "ライブラリィ" or "ＯＬＴ"; a number is given to one sub-service only.
struct MainMenuScan {
  ServiceTitle name;
  std::array<std::uint8_t, kSubServices> menuNumbers{};
};
void ScanMainMenuLine(MainMenuScan& scan, std::string_view line);
// The "[@NAME=" and "[@SERVICE=" lines of a SIG's file.
[[nodiscard]] std::string MainMenuLines(const MainMenuScan& scan);

// The list of one sub-service: each menu line is written as received; the
// count is the last item listed, at most 14 (no later level can be stored).
struct ListCapture {
  SubService kind = SubService::kForum;
  int count = 0;
};
// The bytes to write for the line: empty for a line that is no menu line.
[[nodiscard]] std::string ListCaptureLine(ListCapture& capture, std::string_view line);

// One level of the forum or the OSL: its menu lines, after the level header
// written before the first of them. The corner line ("　１．前回の続き" in
// the forum, "　１．このコーナーの案内" in the OSL) shows that the number
// led into a room: nothing more is written for the level. An error line
// marks the level as rejected by the host.
struct LevelCapture {
  SubService kind = SubService::kForum;
  int level = 1;
  bool headerWritten = false;
  bool intoRoom = false;
  bool rejected = false;
};
[[nodiscard]] std::string LevelCaptureLine(LevelCapture& capture, std::string_view line);

// The menu of a BBS, circle or club: its name and its first 21 menu lines
// (80 bytes each), whether a corner line came (then the file gets no
// "[@BBS]" list) and whether the host rejected the menu (then no file is
// left behind).
struct BoardMenuScan {
  static constexpr int kKeptLines = 21;
  static constexpr std::size_t kKeptBytes = 80;
  ServiceTitle name;
  std::array<ShortString<kKeptBytes>, kKeptLines> lines{};
  int lineCount = 0;
  bool cornerSeen = false;
  bool rejected = false;
};
void ScanBoardMenuLine(BoardMenuScan& scan, std::string_view line);
// The whole file of a board: "[@NAME=", "[@SERVICE=1,0,0,0,0]" and, without
// a corner line, "[@BBS]" and the kept lines.
[[nodiscard]] std::string BoardStructureFile(const BoardMenuScan& scan);

}  // namespace rumo
