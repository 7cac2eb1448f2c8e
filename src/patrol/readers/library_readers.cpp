// Both readers walk the 15 levels of 14 entries in order. An OSL entry lists
// its titles from its pointer; a library entry is surveyed on entering it,
// and when it holds files above its pointer they are listed newest first
// ("TL9999") until an older one shows.
#include "patrol/readers/library_readers.h"

#include <algorithm>

#include "core/scoped_route.h"
#include "dialogue/host_texts.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "line/fee_cap.h"
#include "patrol/readers/places_read.h"
#include "patrol/readers/reader_steps.h"
#include "patrol/readers/title_listing.h"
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

constexpr std::string_view kBookmark = "<BM>";
constexpr std::size_t kBookmarkColumn = 18;  // bytes 19 to 22, counted from 1

struct LibraryTexts {
  std::string oslStatus = Sjis("ＯＳＬ検索");
  std::string libraryStatus = Sjis("ＳＩＧライブラリ");
  std::string header = Sjis("番号　枚数　タイトル");
  std::string noData = Sjis("選択されたサービスのデータは、現在登録されていません。");
};

const LibraryTexts& Texts() {
  static const LibraryTexts texts;
  return texts;
}

bool HasBookmark(std::string_view line) {
  return line.size() >= kBookmarkColumn + kBookmark.size() &&
         line.substr(kBookmarkColumn, kBookmark.size()) == kBookmark;
}

// The level (when not 0), then the entry, each up to its prompt.
void GoToEntry(Program& program, int level, int entry) {
  if (level != 0) static_cast<void>(SendAndWaitPrompt(program, std::to_string(level)));
  static_cast<void>(SendAndWaitPrompt(program, std::to_string(entry)));
}

// One due OSL entry: its search ("2"), then its titles from the pointer.
void ReadOslEntry(Program& program, CurrentService& current, int level, int entry) {
  StatusLeft(program.machine, EntryStatusText(Texts().oslStatus, level, entry).View());
  GoToEntry(program, level, entry);
  static_cast<void>(SendCommand(program, "2"));
  bool empty = false;
  bool bookmark = false;
  const auto eachLine = [&empty](std::string_view line) -> std::optional<WaitEnd> {
    if (StartsWith(line, Texts().noData)) empty = true;
    return std::nullopt;
  };
  const auto eachByte = [&bookmark](Program& p) -> std::optional<WaitEnd> {
    if (HasBookmark(p.reception.currentLine.View())) bookmark = true;
    return std::nullopt;
  };
  if (WaitPromptLines(program, eachLine, eachByte) != WaitEnd::kMatched) return;
  if (!empty) {
    OpenServiceLog(program, current.service.code.View(), LogKind::kOsl, level, entry, true);
    if (bookmark) static_cast<void>(SendAndWaitPrompt(program, "RV"));
    std::uint16_t& pointer = At(current.forum.oslPointer, level, entry);
    static_cast<void>(SendCommand(program, NumberedCommand("TL", pointer + 1U)));
    {
      const ScopedRoute listing(program.reception.route, ReadingRoute(program, true));
      ContinueTitleListing(program, pointer, TitleContinuation::kNextPage, kAnyTitle);
    }
    static_cast<void>(SendAndWaitPrompt(program, "F"));  // out of the search
  }
  static_cast<void>(SendAndWaitPrompt(program, "F"));
  LeaveLevel(program, level);
  if (!empty && program.logs.service.IsOpen()) CloseServiceLog(program);
  if (gAbortRequested) return;
  At(current.forum.oslLastRead, level, entry) = ReadStamp(current.today);
  StoreProgress(program, current);
  StatusLeft(program.machine, "");
}

// What entering a library entry shows: its newest file number after the
// list header, or that it is empty.
struct EntrySurvey {
  bool headerSeen = false;
  bool empty = false;
  std::uint16_t newest = 0;
};

// The files above the old pointer, newest first, page by page until one
// older than the pointer has shown.
void ListNewFiles(Program& program, std::uint16_t oldPointer) {
  std::uint16_t currentEntry = 0;
  bool ended = false;
  const auto eachLine = [&](std::string_view line) -> std::optional<WaitEnd> {
    if (const std::optional<std::uint16_t> n = ListingNumber(line)) currentEntry = *n;
    if (StartsWith(line, HostText().commandError)) ended = true;
    if (SigLibraryLineKept(line, currentEntry, oldPointer)) WriteListingLine(program, line);
    return std::nullopt;
  };
  if (SendCommand(program, "TL9999") != WaitEnd::kMatched) return;
  for (;;) {
    const std::uint16_t before = currentEntry;
    if (WaitPromptLines(program, eachLine) != WaitEnd::kMatched) return;
    // A page that shows no file at all ends it too: the host has no more.
    if (ended || currentEntry < oldPointer || currentEntry == before) return;
    if (SendCommand(program, String255()) != WaitEnd::kMatched) return;
  }
}

void ReadLibraryEntry(Program& program, CurrentService& current, int level, int entry) {
  StatusLeft(program.machine, EntryStatusText(Texts().libraryStatus, level, entry).View());
  if (level != 0) static_cast<void>(SendAndWaitPrompt(program, std::to_string(level)));
  // Entering the entry shows its newest files at once: that answer is the survey.
  static_cast<void>(SendCommand(program, std::to_string(entry)));
  std::uint16_t& pointer = At(current.forum.libraryPointer, level, entry);
  const std::uint16_t oldPointer = pointer;
  EntrySurvey survey;
  const auto eachLine = [&survey](std::string_view line) -> std::optional<WaitEnd> {
    if (StartsWith(line, Texts().header)) survey.headerSeen = true;
    if (StartsWith(line, Texts().noData)) survey.empty = true;
    const std::optional<std::uint16_t> n = ListingNumber(line);
    if (survey.headerSeen && n) survey.newest = std::max(survey.newest, *n);
    return std::nullopt;
  };
  if (WaitPromptLines(program, eachLine) != WaitEnd::kMatched) return;
  if (!survey.empty) pointer = std::max(pointer, survey.newest);
  if (survey.newest > oldPointer && survey.headerSeen && !survey.empty) {
    OpenServiceLog(program, current.service.code.View(), LogKind::kLibrary, level, entry, true);
    {
      // The reader writes the new files' lines itself; the global log takes
      // the listing in SIG recording modes 2 and 3 only.
      CaptureRoute& route = program.reception.route;
      const ScopedRoute listing(route);
      route.service = false;
      route.global = GlobalRecordingMode(program);
      ListNewFiles(program, oldPointer);
    }
    static_cast<void>(SendAndWaitPrompt(program, "F"));
    LeaveLevel(program, level);
    CloseServiceLog(program);
    // The date stays: an entry that had new files is checked again next time.
  } else {
    if (survey.headerSeen) static_cast<void>(SendAndWaitPrompt(program, "F"));
    LeaveLevel(program, level);
    if (!gAbortRequested) At(current.forum.libraryLastRead, level, entry) = ReadStamp(current.today);
  }
  StoreProgress(program, current);
  StatusLeft(program.machine, "");
}

// Every due entry of the tables in order, while no stop stands and the fee
// cap is not reached.
template <typename ReadEntry>
void ForEachDueEntry(Program& program, ReadingTable table, const RoomArray<std::uint8_t>& intervals,
                     const RoomArray<DosDateTime>& lastRead, const CurrentService& current,
                     ReadEntry&& read) {
  for (int level = 0; level < kLevels; ++level) {
    for (int entry = 1; entry <= kRoomsPerLevel; ++entry) {
      if (NoMoreRooms(program)) return;
      if (DueInPatrol(program, current, table, level, entry, At(intervals, level, entry),
                      At(lastRead, level, entry))) {
        read(level, entry);
        NotePlaceRead(program, current, table, level, entry);
      }
    }
  }
}

}  // namespace

bool SigLibraryLineKept(std::string_view line, std::uint16_t currentEntry, std::uint16_t oldPointer) {
  const HostTexts& host = HostText();
  return !line.empty() && line.front() != kCr && !StartsWith(line, host.commandPrompt) &&
         !StartsWith(line, host.commandOnlyPrompt) && !StartsWith(line, host.pagingPrompt) &&
         currentEntry > oldPointer;
}

void ReadOsl(Program& program, CurrentService& current) {
  ClearStop(program);
  const ServiceRecord& service = current.service;
  const std::uint8_t menuNumber = current.structure.MenuNumber(SubService::kOsl);
  if (menuNumber == 0 || !AnyInterval(service.oslInterval)) return;
  static_cast<void>(SendAndWaitPrompt(program, std::to_string(menuNumber)));
  ForEachDueEntry(program, ReadingTable::kOsl, service.oslInterval, current.forum.oslLastRead, current,
                  [&](int level, int entry) {
                    if (At(service.oslAction, level, entry) == 0)
                      ReadOslEntry(program, current, level, entry);
                  });
  if (gAbortRequested) return;
  StatusLeft(program.machine, "");
  if (AnyInterval(service.libraryInterval) || service.boardInterval != 0) {
    static_cast<void>(SendAndWaitPrompt(program, "M"));
  }
}

void ReadSigLibrary(Program& program, CurrentService& current) {
  ClearStop(program);
  const ServiceRecord& service = current.service;
  const std::uint8_t menuNumber = current.structure.MenuNumber(SubService::kLibrary);
  if (menuNumber == 0 || !AnyInterval(service.libraryInterval)) return;
  static_cast<void>(SendAndWaitPrompt(program, std::to_string(menuNumber)));
  StatusLeft(program.machine, Texts().libraryStatus);
  ForEachDueEntry(program, ReadingTable::kLibrary, service.libraryInterval, current.forum.libraryLastRead,
                  current, [&](int level, int entry) { ReadLibraryEntry(program, current, level, entry); });
  if (gAbortRequested) return;
  if (service.boardInterval != 0) static_cast<void>(SendAndWaitPrompt(program, "M"));
}

}  // namespace rumo
