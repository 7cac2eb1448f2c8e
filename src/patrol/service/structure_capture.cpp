// The captures keep the file's bytes in memory while they talk to the host
// and write them once, RTS off around the write, the close and the rename.
#include "patrol/service/structure_capture.h"

#include <string>

#include "core/rts_hold.h"
#include "dialogue/host_texts.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "patrol/service/prompt_lines.h"
#include "patrol/structure/structure_capture_scan.h"
#include "patrol/structure/structure_file.h"
#include "patrol/structure/structure_file_lines.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/replace_file.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr int kErrorBells = 10;

void RingBell(Program& program, int times) {
  for (int i = 0; i < times; ++i) program.machine.console.Put(kBel);
}

// The file as captured so far, never larger than the reader reads, and
// whether every list and level came whole.
struct CapturedFile {
  std::string bytes;
  bool complete = true;

  void Add(std::string_view more) {
    if (bytes.size() + more.size() <= kStructureFileMaxBytes) bytes += more;
  }
};

// A file is there whole or not at all.
void WriteStructureFile(Program& program, const std::string& path, std::string_view bytes) {
  const RtsHold hold(program.machine.line);
  ReplaceFile(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// A wait that came to its end with no stop raised on the way: a stop raised
// in the middle of a burst still lets the burst's prompt end the wait.
bool Whole(WaitEnd end) { return Arrived(end) && !gAbortRequested; }

String255 Decimal(int n) { return {std::to_string(n)}; }

// A stop ends only the list: the capture goes on, but its file would lack
// the rest of the list, so none is written.
void EndedEarly(Program& program, CapturedFile& file, WaitEnd end) {
  if (Whole(end)) return;
  file.complete = false;
  ClearStop(program);
}

// The sub-service's list: its header and its menu lines; the count of its
// items, for the level walk.
int CaptureList(Program& program, CapturedFile& file, SubService s, std::uint8_t menuNumber) {
  static_cast<void>(SendCommand(program, Decimal(menuNumber)));
  file.Add(ListHeaderLine(s));
  ListCapture list{.kind = s};
  const WaitEnd end = WaitPromptLines(program, [&](std::string_view line) -> std::optional<WaitEnd> {
    file.Add(ListCaptureLine(list, line));
    return std::nullopt;
  });
  EndedEarly(program, file, end);
  return list.count;
}

void BackToMainMenu(Program& program, CapturedFile& file) {
  EndedEarly(program, file, SendAndWaitPrompt(program, "F"));
}

// Each level of the forum or the OSL in turn, and back to the main menu.
// False when a stop or a lost line ended it: then the capture ends at once.
bool WalkLevels(Program& program, CapturedFile& file, SubService s, int count) {
  for (int n = 1; n <= count; ++n) {
    static_cast<void>(SendCommand(program, Decimal(n)));
    LevelCapture level{.kind = s, .level = n};
    const WaitEnd end = WaitPromptLines(program, [&](std::string_view line) -> std::optional<WaitEnd> {
      file.Add(LevelCaptureLine(level, line));
      return std::nullopt;
    });
    if (!Whole(end)) return false;
    if (!level.rejected) static_cast<void>(SendCommand(program, "F"));
    if (!Whole(WaitPrompt(program))) return false;
  }
  return Whole(SendAndWaitPrompt(program, "F"));
}

bool IsCommandError(std::string_view line) { return StartsWith(line, HostText().commandError); }

// The main menu's lists and levels, in the order forum, conference rooms,
// OSL, library; false when a level walk was stopped.
bool CaptureSubServices(Program& program, CapturedFile& file, const MainMenuScan& menu) {
  const auto number = [&menu](SubService s) { return menu.menuNumbers[static_cast<std::size_t>(s)]; };
  if (const std::uint8_t forum = number(SubService::kForum); forum != 0) {
    const int count = CaptureList(program, file, SubService::kForum, forum);
    if (!WalkLevels(program, file, SubService::kForum, count)) return false;
  }
  if (const std::uint8_t conference = number(SubService::kConference); conference != 0) {
    static_cast<void>(CaptureList(program, file, SubService::kConference, conference));
    BackToMainMenu(program, file);
  }
  if (const std::uint8_t osl = number(SubService::kOsl); osl != 0) {
    const int count = CaptureList(program, file, SubService::kOsl, osl);
    if (!WalkLevels(program, file, SubService::kOsl, count)) return false;
  }
  if (const std::uint8_t library = number(SubService::kLibrary); library != 0) {
    static_cast<void>(CaptureList(program, file, SubService::kLibrary, library));
    BackToMainMenu(program, file);
  }
  return true;
}

}  // namespace

void CaptureSigStructure(Program& program, std::string_view code, std::span<const String255> received) {
  MainMenuScan menu;
  const auto scanLine = [&](std::string_view line) -> std::optional<WaitEnd> {
    if (IsCommandError(line)) RingBell(program, kErrorBells);
    ScanMainMenuLine(menu, line);
    return std::nullopt;
  };
  for (const String255& line : received) static_cast<void>(scanLine(line.View()));
  if (!Whole(WaitPromptLines(program, scanLine))) {
    ClearStop(program);
    return;
  }
  CapturedFile file;
  file.Add(MainMenuLines(menu));
  const bool walked = CaptureSubServices(program, file, menu);
  ClearStop(program);
  if (!walked || !file.complete) return;
  RingBell(program, 1);
  WriteStructureFile(program, StructureFilePath(program.config.config.wallDir.View(), code), file.bytes);
}

void CaptureBoardStructure(Program& program, std::string_view code) {
  BoardMenuScan menu;
  const WaitEnd end = WaitPromptLines(program, [&](std::string_view line) -> std::optional<WaitEnd> {
    ScanBoardMenuLine(menu, line);
    if (menu.rejected) return WaitEnd::kMatched;
    return std::nullopt;
  });
  if (menu.rejected) RingBell(program, kErrorBells);
  if (menu.rejected || !Whole(end)) return;
  RingBell(program, 1);
  WriteStructureFile(program, StructureFilePath(program.config.config.wallDir.View(), code),
                     BoardStructureFile(menu));
}

}  // namespace rumo
