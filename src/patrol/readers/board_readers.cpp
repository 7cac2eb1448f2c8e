// One board reader for BBS, circles and clubs, with their differences in a
// table; the club library reader surveys the library's order first, since
// clubs list their files either oldest or newest first.
#include "patrol/readers/board_readers.h"

#include <algorithm>

#include "core/scoped_route.h"
#include "dialogue/host_texts.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "dialogue/wait_status.h"
#include "patrol/readers/places_read.h"
#include "patrol/readers/reader_steps.h"
#include "patrol/readers/title_listing.h"
#include "patrol/service/current_service.h"
#include "patrol/service/prompt_lines.h"
#include "patrol/service/reading_schedule.h"
#include "patrol/service/record_header.h"
#include "patrol/service/service_log.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

// A bookmark that "RV" does not take away is given up on after this many
// selections; the board is then left unread.
constexpr int kSelectionTries = 3;
// The catch-up "SC" goes down from the newest number until the host shows a
// status line, at most this many times.
constexpr int kCatchUpPasses = 10;

enum class Board : std::uint8_t { kBbs, kCircle, kClub };

struct BoardReader {
  Board board;
  std::string titleStatus;  // Shift-JIS
  std::string bodyStatus;
  LogKind logKind;
};

const BoardReader& ReaderOf(Board board) {
  static const std::array<BoardReader, 3> readers = {{
      {Board::kBbs, Sjis("ＢＢＳタイトル読みだし"), Sjis("ＢＢＳ本文読みだし"), LogKind::kBbsBoard},
      {Board::kCircle, Sjis("サークルタイトル読みだし"), Sjis("サークル読みだし"), LogKind::kCircleBoard},
      {Board::kClub, Sjis("クラブタイトル読みだし"), Sjis("クラブ掲示板読みだし"), LogKind::kClubBoard},
  }};
  return readers[static_cast<std::size_t>(board)];
}

void Leave(Program& program, const BoardReader& reader) {
  if (reader.board == Board::kBbs) static_cast<void>(SendAndWaitPrompt(program, "F"));
}

// "SC2" until the board's status line comes without a bookmark; false when
// no status line came.
bool SelectBoard(Program& program) {
  for (int attempt = 0; attempt < kSelectionTries; ++attempt) {
    program.dialogue.bmSeen = false;
    static_cast<void>(SendCommand(program, "SC2"));
    const StatusWait status = WaitStatus(program);
    if (!status.statusRead || status.end != WaitEnd::kMatched) return false;
    if (!program.dialogue.bmSeen) return true;
    static_cast<void>(SendAndWaitPrompt(program, "RV"));
    static_cast<void>(SendAndWaitPrompt(program, "F"));
    if (gAbortRequested) return false;
  }
  return false;
}

void ReadTitles(Program& program, const CurrentService& current, const BoardReader& reader,
                std::uint16_t& pointer) {
  OpenServiceLog(program, current.service.code.View(), reader.logKind, 0, 0, false);
  WriteRecordHeader(program, current, 0, 0);
  const auto newest = static_cast<std::uint16_t>(program.dialogue.lastNumber);
  static_cast<void>(SendCommand(program, NumberedCommand("TL", pointer + 1U)));
  {
    const ScopedRoute listing(program.reception.route, ReadingRoute(program, true));
    ContinueTitleListing(program, pointer, TitleContinuation::kFromPointer, newest);
  }
  CloseServiceLog(program);
}

void ReadBodies(Program& program, const CurrentService& current, const BoardReader& reader,
                std::uint16_t& pointer) {
  OpenServiceLog(program, current.service.code.View(), reader.logKind, 0, 0, true);
  WriteRecordHeader(program, current, 0, 0);
  String255 command = NumberedCommand("RB", pointer + 1U);
  command += "-";
  if (reader.board == Board::kBbs && program.config.config.readAllUnread != 0) {
    command += std::to_string(program.dialogue.lastNumber);
  }
  static_cast<void>(SendCommand(program, command));
  {
    const ScopedRoute reading(program.reception.route, ReadingRoute(program, false));
    // Past the messages that came whole only, as in the rooms (room_bodies.cpp).
    const StatusWait batch = WaitStatus(program);
    if (batch.statusRead) pointer = std::max(pointer, batch.wholeMessage);
  }
  CloseServiceLog(program);
}

// Nothing new: the newest message is selected once more, going down while
// the host shows no status line for it.
void CatchUp(Program& program, const BoardReader& reader) {
  DialogueState& d = program.dialogue;
  for (int pass = 0; pass < kCatchUpPasses && d.lastNumber > 0 && !gAbortRequested; ++pass) {
    static_cast<void>(SendCommand(program, NumberedCommand("SC", static_cast<unsigned>(d.lastNumber))));
    --d.lastNumber;
    const bool statusRead = WaitStatus(program).statusRead;
    Leave(program, reader);
    if (statusRead) return;
  }
}

void ReadBoard(Program& program, CurrentService& current, Board board) {
  const BoardReader& reader = ReaderOf(board);
  DialogueState& d = program.dialogue;
  if (board == Board::kBbs) d.firstNumber = d.lastNumber = 0;
  ServiceRecord& service = current.service;
  ForumRecord& forum = current.forum;
  if (!DueInPatrol(program, current, ReadingTable::kBoard, 0, 0, service.boardInterval, forum.boardLastRead))
    return;
  if (gAbortRequested) return;
  if (board == Board::kClub) {
    static_cast<void>(SendAndWaitPrompt(program, "1"));
    if (gAbortRequested) return;
  }
  const bool titles = service.boardAction == 1;
  StatusLeft(program.machine, titles ? reader.titleStatus : reader.bodyStatus);
  if (!SelectBoard(program)) {
    if (board == Board::kBbs) gAbortRequested = true;
    return;
  }
  std::uint16_t& pointer = forum.boardPointer;
  if (pointer == 0 && d.firstNumber > 1 && d.firstNumber <= d.lastNumber)
    pointer = static_cast<std::uint16_t>(d.firstNumber - 1);
  if (pointer < d.lastNumber) {
    if (titles) {
      ReadTitles(program, current, reader, pointer);
    } else {
      ReadBodies(program, current, reader, pointer);
    }
    Leave(program, reader);
  } else {
    CatchUp(program, reader);
  }
  forum.boardLastRead = ReadStamp(current.today);
  StoreProgress(program, current);
  NotePlaceRead(program, current, ReadingTable::kBoard, 0, 0);
  StatusLeft(program.machine, "");
  if (board == Board::kClub && At(service.libraryInterval, 0, 1) != 0) {
    static_cast<void>(SendAndWaitPrompt(program, "F"));
    static_cast<void>(SendAndWaitPrompt(program, "F"));
  }
}

}  // namespace

void ReadBbsBoard(Program& program, CurrentService& current) { ReadBoard(program, current, Board::kBbs); }

void ReadCircleBoard(Program& program, CurrentService& current) {
  ReadBoard(program, current, Board::kCircle);
}

void ReadClubBoard(Program& program, CurrentService& current) { ReadBoard(program, current, Board::kClub); }

}  // namespace rumo
