// The service view: the rows of the page shown are built as a table from the
// records and the structure, drawn, and acted on by key.
#include "viewer/log_viewer_service.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "patrol/service/current_service.h"
#include "platform/machine/key_wait.h"
#include "platform/machine/keyboard.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/file_tests.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "viewer/viewer_log_name.h"
#include "widgets/char_bounds.h"
#include "widgets/menu_cursor.h"

namespace rumo {
namespace {

constexpr int kTitleX = 17;
constexpr int kFrameX = 3;
constexpr int kFrameY = 1;
constexpr int kFrameRows = 15;
constexpr int kFrameColumns = 46;
constexpr int kInnerX = kFrameX + 1;
constexpr int kInnerWidth = kFrameColumns - 1;
constexpr int kNumberX = 4;
constexpr int kNameX = 8;
constexpr int kNameWidth = 36;
constexpr int kPointerX = 44;
constexpr int kPointerWidth = 4;
constexpr int kLevelMarkX = 43;
constexpr int kFirstRowY = 2;
constexpr int kMissingX = 10;
constexpr int kMissingY = 8;
constexpr int kPages = 5;

struct ViewTexts {
  std::string viewed = Sjis("閲覧");
  std::string level = Sjis(" 階層 ");
  std::string notOffered = Sjis("このサービスは提供されていません");
  std::string clubLibrary = Sjis("クラブライブラリィ");
  std::string olt = Sjis("ＯＬＴ広場");
  std::array<std::string, kPages> pageTitles = {Sjis("フォーラム"), Sjis(" 会 議 室 "), Sjis(" Ｏ Ｓ Ｌ "),
                                                Sjis("ライブラリ"), Sjis("ＯＬＴ広場")};
  std::string circle = Sjis("サークル");
  std::string club = Sjis(" クラブ ");
  std::string bbs = Sjis(" 掲示板 ");
};

const ViewTexts& Texts() {
  static const ViewTexts texts;
  return texts;
}

// One row of the frame and what Return does on it.
struct ViewRow {
  std::string name;             // Shift-JIS, whole characters within 36 bytes
  std::optional<int> pointer;   // shown right-aligned; none for a level or an unnamed row
  bool reading = false;         // its interval is not 0: the number in green
  bool isLevel = false;         // Return enters it
  std::optional<LogKind> kind;  // the log Return opens; none on the OLT plaza
  int level = 0;
  int room = 0;
};

struct PageTables {
  LogKind kind;
  const RoomArray<std::uint16_t>* pointers;
  const RoomArray<std::uint8_t>* intervals;
};

PageTables TablesOf(const CurrentService& current, SubService page) {
  const ForumRecord& f = current.forum;
  const ServiceRecord& s = current.service;
  switch (page) {
    case SubService::kConference: return {LogKind::kConference, &f.conferencePointer, &s.conferenceInterval};
    case SubService::kOsl: return {LogKind::kOsl, &f.oslPointer, &s.oslInterval};
    case SubService::kLibrary: return {LogKind::kLibrary, &f.libraryPointer, &s.libraryInterval};
    default: return {LogKind::kForum, &f.forumPointer, &s.forumInterval};
  }
}

std::string WholeName(std::string_view name) {
  return std::string(name.substr(0, CharStart(name, kNameWidth)));
}

bool IsBoardService(std::uint8_t kind) { return kind == kCircle || kind == kClub || kind == kBbs; }

// The rows of a circle's, club's or BBS's board page.
std::vector<ViewRow> BoardRows(const CurrentService& current) {
  const ServiceRecord& s = current.service;
  const ForumRecord& f = current.forum;
  const LogKind boardKind = s.kind == kCircle ? LogKind::kCircleBoard
                            : s.kind == kClub ? LogKind::kClubBoard
                                              : LogKind::kBbsBoard;
  const std::string_view title = current.structure.title.View();  // empty when the board menu gave none
  std::vector<ViewRow> rows = {{.name = WholeName(title.empty() ? s.code.View() : title),
                                .pointer = f.boardPointer,
                                .reading = s.boardInterval != 0,
                                .isLevel = false,
                                .kind = boardKind,
                                .level = 0,
                                .room = 1}};
  if (s.kind == kClub) {
    rows.push_back({.name = Texts().clubLibrary,
                    .pointer = At(f.libraryPointer, 0, 1),
                    .reading = At(s.libraryInterval, 0, 1) != 0,
                    .isLevel = false,
                    .kind = LogKind::kClubLibrary,
                    .level = 0,
                    .room = 2});
  }
  return rows;
}

// The rows of a page of a SIG, VAP or CUG, at the top (level 0) or inside a
// level; none when the service does not offer the page.
std::vector<ViewRow> PageRows(const CurrentService& current, SubService page, int level) {
  if (current.structure.MenuNumber(page) == 0) return {};
  if (page == SubService::kOlt) {
    return {{.name = Texts().olt,
             .pointer = current.forum.boardPointer,
             .reading = false,
             .isLevel = false,
             .kind = std::nullopt,  // no reader writes the plaza's log
             .level = 0,
             .room = 1}};
  }
  const StructureList& list = current.structure.List(page);
  const PageTables tables = TablesOf(current, page);
  std::vector<ViewRow> rows;
  for (int n = 1; n <= kStructureEntries; ++n) {
    ViewRow row{.name = WholeName(list.RoomName(level, n).View()),
                .pointer = std::nullopt,
                .reading = At(*tables.intervals, level, n) != 0,
                .isLevel = level == 0 && list.Level(n).listed,
                .kind = tables.kind,
                .level = level,
                .room = n};
    if (!row.isLevel && !row.name.empty()) row.pointer = At(*tables.pointers, level, n);
    rows.push_back(std::move(row));
  }
  return rows;
}

void DrawRows(Screen& screen, const std::vector<ViewRow>& rows) {
  DrawFrame(screen, kFrameX, kFrameY, kFrameRows, kFrameColumns, kFrameColour);
  for (int y = kFirstRowY; y < kFrameY + kFrameRows; ++y) {
    WriteText(screen, kInnerX, y, std::string(kInnerWidth, ' '), kWhite);
  }
  if (rows.empty()) {
    WriteText(screen, kMissingX, kMissingY, Texts().notOffered, kWhite);
    return;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ViewRow& row = rows[i];
    const int y = kFirstRowY + static_cast<int>(i);
    const int number = static_cast<int>(i) + 1;
    WriteText(screen, kNumberX, y, BlankPad2(number).Str() + ":", row.reading ? kGreen : kWhite);
    WriteText(screen, kNameX, y, PadRight(row.name, kNameWidth).View(), kWhite);
    if (row.isLevel) {
      WriteText(screen, kLevelMarkX, y, Texts().level, kWhite);
    } else if (row.pointer) {
      WriteText(screen, kPointerX, y, RightAlign(*row.pointer, kPointerWidth).View(), kWhite);
    }
  }
}

// What the view shows: the page of a SIG, VAP or CUG and the level entered.
struct ViewPlace {
  SubService page = SubService::kForum;
  int level = 0;
  int row = 0;  // 0-based
};

void OpenRowLog(Program& program, const CurrentService& current, const ViewPlace& place, const ViewRow& row,
                LogToolRunner runTool) {
  if (!row.kind) return;
  const ConfigRecord& config = program.config.config;
  const std::optional<std::string> path = ViewerLogName(config, current.service.code.View(), *row.kind,
                                                        row.level, row.room, ShiftHeld(program.machine));
  if (!path || !FileExists(*path)) return;
  const bool osl = !IsBoardService(current.service.kind) && place.page == SubService::kOsl;
  runTool(osl ? config.oslTool.View() : config.logTool.View(), *path);
}

}  // namespace

void ViewServiceLogs(Program& program, int recordNumber, LogToolRunner runTool) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  CurrentService current;
  LoadCurrentService(program, current, recordNumber);
  LoadServiceStructure(program, current);
  const bool board = IsBoardService(current.service.kind);
  const std::string boardTitle = current.service.kind == kCircle ? Texts().circle
                                 : current.service.kind == kClub ? Texts().club
                                                                 : Texts().bbs;
  ViewPlace place;
  for (;;) {
    const std::vector<ViewRow> rows = board ? BoardRows(current) : PageRows(current, place.page, place.level);
    const std::string& title = board ? boardTitle : Texts().pageTitles[static_cast<std::size_t>(place.page)];
    WriteText(screen, kTitleX, 0, title + Texts().viewed, kWhite);
    DrawRows(screen, rows);
    const int last = static_cast<int>(rows.size()) - 1;
    const Key key = rows.empty() ? ReadKey(machine)
                                 : ReadKeyOnBar(machine, kInnerX, kFirstRowY + place.row, kInnerWidth - 1);
    if (key.byte == kEsc || key.byte == kBs) {
      if (place.level == 0) {
        if (key.byte == kEsc) return;
        continue;
      }
      place.row = place.level - 1;  // back on the level's own row
      place.level = 0;
    } else if (key.byte == kCr && !rows.empty()) {
      const ViewRow& row = rows[static_cast<std::size_t>(place.row)];
      if (row.isLevel) {
        place.level = row.room;
        place.row = 0;
        continue;
      }
      OpenRowLog(program, current, place, row, runTool);
      FlushKeys(machine);
    } else if (key.IsProgramKey()) {
      if (!rows.empty()) place.row = StepRow(key, place.row, 0, last);
      const int page = board ? 0 : StepColumn(key, static_cast<int>(place.page), 0, kPages - 1);
      if (!board && page != static_cast<int>(place.page)) place = {.page = static_cast<SubService>(page)};
    }
  }
}

}  // namespace rumo
