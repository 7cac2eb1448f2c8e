// Registration edits code, kind and, for circles, clubs and CUGs, the
// password; reading intervals, actions and unread pointers stay with their
// service, also when it moves.
#include "settings/service_registration.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/apt_record.h"
#include "config/forum_record.h"
#include "config/record_file.h"
#include "config/service_record.h"
#include "config/unused_entry.h"
#include "core/program.h"
#include "platform/machine/keyboard.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/char_bounds.h"
#include "widgets/choose_row.h"
#include "widgets/line_edit.h"
#include "widgets/menu_loop.h"
#include "widgets/menu_text.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

// Registers, deletes and exchanges services in a paged list of their codes. Return leads to
// Register, D to Delete, and X to a second list for the partner and then to Exchange. Each of them
// works on the records by file name and also updates the codes in memory, from which both lists
// are drawn. A service and its ForumRecord share one record number, so they must move together.
constexpr int kPageRows = 20;
// The records must fill their pages, as a remainder of the division could not be reached.
constexpr int kPages = kServiceRecords / kPageRows;
constexpr int kTop = 2;
constexpr int kCodeWidth = 19;
constexpr std::size_t kCodeBytes = 20;
constexpr std::size_t kPasswordBytes = 40;
// By kind; a VAP has no name of its own here.
constexpr std::array<std::string_view, 6> kKindLabels = {"ＳＩＧ  ", "",         "サークル",
                                                         "クラブ  ", "掲示板  ", "ＣＵＧ  "};

using Codes = std::array<std::string, kServiceRecords>;

// What the actions share. The names are a reference and must outlive this object; the codes are
// indexed by record number.
struct Files {
  const ConfigFileNames& names;
  Codes codes;
};

void ShowCodes(Screen& screen, const Codes& codes, int x, const PagedCursor& cursor) {
  for (int i = 0; i < kPageRows; ++i) {
    const std::size_t n = EntryOnPage(cursor, kPageRows, i);
    WriteText(screen, x, kTop + i, PadRight(codes[n], kCodeWidth).View(), kWhite);
  }
}

// Shortens a text without splitting a double-byte character: when the limit of 20 falls on the
// second byte of one, 19 bytes are kept.
std::string Cut(std::string_view text, std::size_t bytes) {
  return std::string(text.substr(0, CharStart(text, bytes)));
}

// One typing of the password under the box's title; nothing after ESC.
std::optional<String255> TypeSecret(Machine& machine, std::string_view title) {
  Screen& screen = machine.screen;
  DrawFrame(screen, 39, 12, 2, 21, kFrameColour);
  // Centres the title on column 50; a Shift-JIS text takes one column per byte, so the 10 bytes of
  // "[PassWord]" start at column 45.
  WriteText(screen, 50 - static_cast<int>(title.size()) / 2, 12, title, kFrameColour);
  const LineEditResult typed = SecretLineEdit(machine, 40, 13, 20);
  // ESC is told apart from an empty line, which is returned as a typed text.
  if (typed.escaped) return std::nullopt;
  return typed.text;
}

// Typed blind, twice: the password is not shown, ESC keeps the one stored,
// and so do two typings that differ. The title says whether one is stored.
void EditPassword(Machine& machine, ServiceRecord& service) {
  static const std::string differ = Sjis(" PassWord が一致しません ");
  const std::string title = service.servicePassword.Empty() ? Sjis("[PassWord 未設定]") : "[PassWord]";
  const std::optional<String255> first = TypeSecret(machine, title);
  // The second typing is asked for just when the first was not escaped.
  const std::optional<String255> second = first ? TypeSecret(machine, Sjis("[もう一度]")) : std::nullopt;
  DrawFrame(machine.screen, 39, 12, 2, 21, kEraseColour);
  if (!second) return;
  // Compared in full, before the cut to the field's size. Two empty typings match as well and so
  // clear the stored password.
  if (first->View() != second->View()) {
    MessageBox(machine, differ, kRed);
    return;
  }
  service.servicePassword = Cut(first->View(), kPasswordBytes);
}

void Register(Machine& machine, Files& files, std::size_t n) {
  // The record is read whole and three fields at most are changed, which is how the rest of the
  // settings survives the write.
  auto service = ReadRecordAt<ServiceRecord>(files.names.sev, n);
  // A view into the record, so it must be used before service.code is assigned below.
  const std::string_view code = service.code.View();
  const String255 typed = BoxedLineEdit(machine, 39, 1, 21, StartsWith(code, UnusedEntryName()) ? "" : code);
  if (typed.Empty()) return;
  std::vector<std::string> kinds;
  kinds.reserve(kKindLabels.size());
  for (const std::string_view label : kKindLabels) kinds.push_back(Sjis(label));
  // A stored kind beyond the labels starts the choice on the first row.
  const int first = service.kind < kinds.size() ? service.kind : 0;
  const int kind = ChooseRow(machine, 40, 5, kinds, first);
  // Nothing has been written yet, so giving up here leaves the service as it was.
  if (kind < 0) return;
  // Changes the local record alone; the password reaches the file with the write at the end. For
  // the other kinds a stored password is left as it is.
  if (kind == kCircle || kind == kClub || kind == kCug) EditPassword(machine, service);
  service.code = Cut(UpperCase(typed.View()).View(), kCodeBytes);
  // The row is the kind number itself, as the labels are ordered by kind.
  service.kind = static_cast<std::uint8_t>(kind);
  files.codes[n] = service.code.Str();
  WriteRecordAt(files.names.sev, n, service);
}

void Delete(Machine& machine, Files& files, std::size_t n) {
  if (!AskYesNo(machine, Sjis(" 削除しますか？([Yes]/No) "))) return;
  const ServiceRecord empty = DefaultServiceRecord();
  WriteRecordAt(files.names.sev, n, empty);
  // The pointers go too, or a service registered here later would start with those of the old one.
  WriteRecordAt(files.names.frm, n, ForumRecord{});
  files.codes[n] = empty.code.Str();
}

// The pattern slot of a service record; records 97..99 have none.
std::optional<std::size_t> SlotIndexOf(std::size_t record) {
  // Record 96 gets index 99, the last slot; record 97 would get 100 and has none.
  const std::size_t index = record + kFirstServiceSlot - 1;
  return index < kPatternSlots ? std::optional(index) : std::nullopt;
}

// Services n and m change places, and their steps in every pattern go with
// them. A record without a slot holds no step: a service moved out to one
// leaves the run, one moved in from one joins no step.
void Exchange(Files& files, std::size_t n, std::size_t m) {
  const ConfigFileNames& names = files.names;
  // All four records are read before the first write, since each write replaces one that the other
  // place still needs. With n equal to m the same contents are written back.
  const auto serviceM = ReadRecordAt<ServiceRecord>(names.sev, m);
  const auto forumM = ReadRecordAt<ForumRecord>(names.frm, m);
  const auto serviceN = ReadRecordAt<ServiceRecord>(names.sev, n);
  const auto forumN = ReadRecordAt<ForumRecord>(names.frm, n);
  WriteRecordAt(names.sev, m, serviceN);
  WriteRecordAt(names.frm, m, forumN);
  WriteRecordAt(names.sev, n, serviceM);
  WriteRecordAt(names.frm, n, forumM);
  std::swap(files.codes[n], files.codes[m]);
  const std::optional<std::size_t> slotN = SlotIndexOf(n);
  const std::optional<std::size_t> slotM = SlotIndexOf(m);
  // Neither place is part of a pattern, so the pattern file need not be opened.
  if (!slotN && !slotM) return;
  RecordFile apt = OpenRecordFile(names.apt, RecordFile::Access::kReadWrite);
  for (std::size_t p = 0; p < kRunPatterns; ++p) {
    auto pattern = apt.ReadRecord<AptRecord>(p);
    // Both steps are taken before either is stored: with 2 at n and 5 at m, n ends with 5 and m
    // with 2. A place without a slot counts as step 0.
    const std::uint8_t stepN = slotN ? pattern.position[*slotN] : 0;
    const std::uint8_t stepM = slotM ? pattern.position[*slotM] : 0;
    if (slotN) pattern.position[*slotN] = stepM;
    if (slotM) pattern.position[*slotM] = stepN;
    apt.WriteRecord(p, pattern);
  }
  apt.Close();
}

// The second list, from where the first one stands; the chosen record or
// none for ESC.
std::optional<std::size_t> ChoosePartner(Machine& machine, const Codes& codes, PagedCursor cursor) {
  Screen& screen = machine.screen;
  DrawFrame(screen, 39, 1, 21, 21, kFrameColour);
  const auto draw = [&](const PagedCursor& at) { ShowCodes(screen, codes, 40, at); };
  // No choose handler is given, so Return ends the loop with true and ESC with false.
  const bool chosen =
      MenuLoop(machine, {.x = 40, .y = kTop, .barWidth = kCodeWidth, .rows = kPageRows, .pages = kPages},
               cursor, {.draw = draw});
  DrawFrame(screen, 39, 1, 21, 21, kEraseColour);
  if (!chosen) return std::nullopt;
  return EntryAt(cursor, kPageRows);
}

}  // namespace

void ServiceRegistration(Program& program) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  const ConfigFileNames& names = program.config.files;
  std::optional<RecordFile> frm = RecordFile::Open(names.frm, RecordFile::Access::kRead);
  std::optional<RecordFile> sev = RecordFile::Open(names.sev, RecordFile::Access::kRead);
  // Checked before drawing. The forum file is not read through this handle, but deleting and
  // exchanging need it.
  if (!frm || !sev) return;
  Files files{.names = names, .codes = {}};
  for (std::size_t n = 0; n < files.codes.size(); ++n)
    files.codes[n] = sev->ReadRecord<ServiceRecord>(n).code.Str();
  ShowHelpLine(screen, Sjis("↑↓で選択  ←→でページ切り替え  Return 決定  ESC キャンセル"));
  DrawFrame(screen, 16, 1, 21, 21, kFrameColour);
  const auto draw = [&](const PagedCursor& cursor) {
    ShowPageNumber(screen, 35, 22, kFrameColour, static_cast<std::uint8_t>(cursor.page + 1));
    ShowCodes(screen, files.codes, 17, cursor);
  };
  const auto choose = [&](const PagedCursor& cursor) {
    Register(machine, files, EntryAt(cursor, kPageRows));
    return MenuAnswer::kStay;
  };
  const auto otherKey = [&](Key key, const PagedCursor& cursor) {
    // The record number counts over the pages: page 2, row 5 is record 45.
    const std::size_t n = EntryAt(cursor, kPageRows);
    if (key.byte == 'D' || key.byte == 'd') Delete(machine, files, n);
    if (key.byte == 'X' || key.byte == 'x') {
      // Keeps the first service marked while the partner is chosen in the other list.
      ReverseBar(screen, 17, kTop + cursor.row, kCodeWidth, kMarkColour);
      if (const auto m = ChoosePartner(machine, files.codes, cursor)) Exchange(files, n, *m);
    }
  };
  PagedCursor cursor;
  MenuLoop(
      machine,
      {.x = 17, .y = kTop, .barWidth = kCodeWidth, .rows = kPageRows, .pages = kPages, .markChoice = true},
      cursor, {.draw = draw, .choose = choose, .otherKey = otherKey});
  ShowHelpLine(screen, "");
  // The cursor is declared outside the loop, so its last row is known here and the bar left on it
  // can be removed.
  PlainBar(screen, 17, kTop + cursor.row, kCodeWidth);
  DrawFrame(screen, 16, 1, 21, 21, kEraseColour);
  frm->Close();
  sev->Close();
}

}  // namespace rumo
