// ReadClubLibrary (board_readers.h): a club's library lists its files oldest
// or newest first, so the answer to entering it is surveyed for the order
// before the new files are listed; the reader picks the lines for the log
// itself.
#include <algorithm>

#include "core/scoped_route.h"
#include "dialogue/host_texts.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "patrol/readers/board_readers.h"
#include "patrol/readers/places_read.h"
#include "patrol/readers/reader_steps.h"
#include "patrol/service/current_service.h"
#include "patrol/service/prompt_lines.h"
#include "patrol/service/reading_schedule.h"
#include "patrol/service/service_log.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

struct ClubLibraryTexts {
  std::string status = Sjis("クラブライブラリ読みだし");
  std::string header = Sjis("番号　枚数　タイトル");
};

const ClubLibraryTexts& Texts() {
  static const ClubLibraryTexts texts;
  return texts;
}

// What the answer to "2" says about the library.
struct LibrarySurvey {
  bool headerSeen = false;
  bool numberSeen = false;
  bool descending = false;
  std::uint16_t reference = 0;  // the answer's first number, when the header came before it
  std::uint16_t largest = 0;
};

void Survey(LibrarySurvey& survey, std::string_view line) {
  if (StartsWith(line, Texts().header)) survey.headerSeen = true;
  const std::optional<std::uint16_t> n = ListingNumber(line);
  if (!n) return;
  survey.largest = std::max(survey.largest, *n);
  if (!survey.numberSeen) {
    survey.numberSeen = true;
    if (survey.headerSeen) survey.reference = *n;
  } else if (survey.headerSeen && *n != survey.reference) {
    survey.descending = *n < survey.reference;
  }
}

// One page of the listing: the lines of files above the pointer the run
// began with go to the log.
struct ListingPage {
  std::uint16_t oldPointer = 0;
  std::uint16_t lastEntry = 0;  // the listing's last file number so far
  std::optional<std::uint16_t> smallest;
  std::optional<std::uint16_t> largest;
  bool ended = false;
};

WaitEnd ListPage(Program& program, const String255& command, ListingPage& page) {
  page.smallest.reset();
  page.largest.reset();
  static_cast<void>(SendCommand(program, command));
  const auto eachLine = [&](std::string_view line) -> std::optional<WaitEnd> {
    if (const std::optional<std::uint16_t> n = ListingNumber(line)) {
      page.lastEntry = *n;
      page.smallest = std::min(page.smallest.value_or(*n), *n);
      page.largest = std::max(page.largest.value_or(*n), *n);
    }
    if (StartsWith(line, HostText().commandError)) page.ended = true;
    if (ClubLibraryLineKept(line, program.reception.route.clubLibrary, page.lastEntry, page.oldPointer)) {
      WriteListingLine(program, line);
    }
    return std::nullopt;
  };
  return WaitPromptLines(program, eachLine);
}

// Oldest first: from the pointer up, the pointer following the files listed.
void ListAscending(Program& program, std::uint16_t& pointer, ListingPage& page) {
  std::uint16_t start = pointer;
  for (;;) {
    const WaitEnd end = ListPage(program, NumberedCommand("TL", start + 1U), page);
    if (page.largest) pointer = std::max(pointer, *page.largest);
    // A page that brings nothing newer ends it as the error line does.
    if (end != WaitEnd::kMatched || page.ended || !page.largest || *page.largest <= start) return;
    start = *page.largest;
  }
}

// Newest first: from the newest file down until a page reaches the files
// already seen; the pointer becomes the newest.
void ListDescending(Program& program, std::uint16_t& pointer, std::uint16_t newest, ListingPage& page) {
  std::uint16_t from = newest;
  while (ListPage(program, NumberedCommand("TL", from), page) == WaitEnd::kMatched && !page.ended) {
    if (!page.smallest || *page.smallest <= page.oldPointer || *page.smallest <= 1) break;
    from = static_cast<std::uint16_t>(*page.smallest - 1);
  }
  pointer = newest;
}

}  // namespace

bool ClubLibraryLineKept(std::string_view line, bool capturing, std::uint16_t lastEntry,
                         std::uint16_t oldPointer) {
  return capturing && !line.empty() && line.front() != kCr && !StartsWith(line, HostText().commandPrompt) &&
         lastEntry > oldPointer;
}

void ReadClubLibrary(Program& program, CurrentService& current) {
  std::uint16_t& pointer = At(current.forum.libraryPointer, 0, 1);
  DosDateTime& lastRead = At(current.forum.libraryLastRead, 0, 1);
  if (!DueInPatrol(program, current, ReadingTable::kLibrary, 0, 1, At(current.service.libraryInterval, 0, 1),
                   lastRead)) {
    return;
  }
  if (gAbortRequested) return;
  StatusLeft(program.machine, Texts().status);
  static_cast<void>(SendCommand(program, "2"));
  if (gAbortRequested) return;
  LibrarySurvey survey;
  const auto eachLine = [&survey](std::string_view line) -> std::optional<WaitEnd> {
    Survey(survey, line);
    return std::nullopt;
  };
  if (WaitPromptLines(program, eachLine) != WaitEnd::kMatched) return;
  // Nothing above the pointer: the club's reading ends here.
  if (survey.descending && pointer != 0 && survey.largest <= pointer) {
    gAbortRequested = true;
    return;
  }

  OpenServiceLog(program, current.service.code.View(), LogKind::kClubLibrary, 0, 0, true);
  {
    // The reader writes the listing's lines itself; the global log takes
    // them in SIG recording modes 2 and 3 only.
    CaptureRoute& route = program.reception.route;
    const ScopedRoute listing(route);
    route.global = GlobalRecordingMode(program);
    route.clubLibrary = true;
    ListingPage page;
    page.oldPointer = pointer;
    if (survey.descending) {
      ListDescending(program, pointer, survey.largest, page);
    } else {
      ListAscending(program, pointer, page);
    }
  }
  CloseServiceLog(program);
  lastRead = ReadStamp(current.today);
  StoreProgress(program, current);
  NotePlaceRead(program, current, ReadingTable::kLibrary, 0, 1);
  StatusLeft(program.machine, "");
}

}  // namespace rumo
