#include "startup/send_mail_menu.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/rts_hold.h"
#include "mail/address_list.h"
#include "mail/send_mail.h"
#include "pad/run/pad_interpreter.h"
#include "pad/script/choose_addin_pad.h"
#include "platform/machine/key_wait.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/private_temp_file.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "programs/text_editor.h"
#include "widgets/char_bounds.h"
#include "widgets/file_selector.h"
#include "widgets/line_edit.h"
#include "widgets/menu_loop.h"
#include "widgets/message_box.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr int kRowsX = 61;
constexpr int kFirstRow = 5;
constexpr int kBarWidth = 12;
constexpr int kEntryY = 13;
constexpr int kIdX = 36;
constexpr int kNameX = 45;
// The ID takes columns 36 to 43 and the name columns 45 to 74, so one column stays blank between
// them.
constexpr int kShownName = 30;

enum class MenuRow { kTextMail, kBinaryMail, kOslDownload, kAddinPad, kWriteMail };
constexpr std::array<std::string_view, 5> kRows = {" Text   MAIL ", " Binary MAIL ", "OSL DownLoad ",
                                                   "  Addin PAD  ", " Write  MAIL "};

// What the menu asked for: a mail, or a PAD file to run. A body written
// here lives in its file until the mail has gone.
struct MailMenuRequest {
  std::optional<MailRequest> mail;
  std::optional<PrivateTempFile> writtenBody;
  std::string padFile;
};

// The highlighted row when Return was pressed, nothing for ESC.
std::optional<MenuRow> ChooseRow(Machine& machine) {
  Screen& screen = machine.screen;
  DrawFrame(screen, kRowsX - 1, kFirstRow - 1, static_cast<int>(kRows.size()) + 2, 14, kFrameColour);
  for (std::size_t i = 0; i < kRows.size(); ++i)
    WriteText(screen, kRowsX, kFirstRow + static_cast<int>(i), kRows[i], kWhite);
  PagedCursor cursor;
  if (!MenuLoop(machine,
                {.x = kRowsX, .y = kFirstRow, .barWidth = kBarWidth, .rows = static_cast<int>(kRows.size())},
                cursor))
    return std::nullopt;
  return static_cast<MenuRow>(cursor.row);
}

void ShowEntry(Screen& screen, const AddressEntry& entry) {
  WriteText(screen, kIdX, kEntryY, PadRight(entry.id.View(), 8).View(), kYellow);
  const std::string_view name = entry.name.View();
  const std::string_view shown =
      name.substr(0, CharStart(name, std::min<std::size_t>(name.size(), kShownName)));
  WriteText(screen, kNameX, kEntryY, PadRight(shown, kShownName).View(), kWhite);
}

// One entry at a time, ↑ and ↓ without wrap-around; Return takes its ID.
String255 PickAddress(Machine& machine, const std::vector<AddressEntry>& entries) {
  Screen& screen = machine.screen;
  DrawFrame(screen, 35, 12, 2, 40, kFrameColour);
  std::size_t at = 0;
  for (;;) {
    ShowEntry(screen, entries[at]);
    const Key key = ReadKey(machine);
    if (key.byte == kCr) return entries[at].id.View();
    if (key.byte == kEsc) return {};
    if (key == ProgramKey::kUp && at > 0) --at;
    if (key == ProgramKey::kDown && at + 1 < entries.size()) ++at;
  }
}

// The entries of RUMO.USR, with a word on what is wrong with the file.
String255 AddressFromList(Machine& machine, std::string_view rumoDir) {
  static const std::string missing = Sjis(" 宛先リスト RUMO.USR がありません ");
  static const std::string empty = Sjis(" RUMO.USR に宛先がありません ");
  static const std::string skipped = Sjis(" RUMO.USR の宛先でない行を飛ばしました ");
  // An empty rumoDir counts as a missing list, so no path is built from it and the same message
  // appears.
  const std::optional<AddressList> list =
      rumoDir.empty() ? std::nullopt : ReadAddressList(AddressListPath(rumoDir));
  if (!list) {
    MessageBox(machine, missing, kRed);
    return {};
  }
  if (list->entries.empty()) {
    MessageBox(machine, empty, kRed);
    return {};
  }
  // Bad lines only bring a notice; the entries that could be read are still offered.
  if (list->badLines > 0) MessageBox(machine, skipped, kRed);
  return PickAddress(machine, list->entries);
}

// The recipient, typed or from the list, and the title; nothing when either is left empty.
std::optional<MailRequest> AskAddressAndTitle(Machine& machine, std::string_view rumoDir) {
  static const std::string idPrompt = Sjis("送信 ID");
  static const std::string titlePrompt = Sjis("送信タイトル");
  MailRequest request;
  request.recipient = TitledLineEdit(machine, 1, 18, 77, "", idPrompt);
  if (request.recipient.Empty()) request.recipient = AddressFromList(machine, rumoDir);
  if (request.recipient.Empty()) return std::nullopt;
  request.title = TitledLineEdit(machine, 1, 21, 77, "", titlePrompt);
  if (request.title.Empty()) return std::nullopt;
  return request;
}

std::optional<MailRequest> AskMail(Program& program, const DirectorySource& directories, bool isText,
                                   std::string_view rumoDir) {
  std::optional<MailRequest> request = AskAddressAndTitle(program.machine, rumoDir);
  if (!request) return std::nullopt;
  request->isText = isText;
  request->path = ChooseFile(program.machine, directories, program.config.config.upDir.Str(), false);
  if (request->path.empty()) return std::nullopt;
  return request;
}

// Nothing but blanks and line ends.
bool HoldsNoText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::all_of(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// A text mail whose body the user writes in their editor, into a file of
// its own; sent as a text file is (UTF-8 converted). No editor opens while
// the line is down: what was written would be thrown away.
void AskWrittenMail(Program& program, std::string_view rumoDir, MailMenuRequest& request) {
  static const std::string lineDown = Sjis(" 回線がつながっていないので、メールは送れません ");
  static const std::string noFile = Sjis(" 本文を書くファイルが作れません ");
  static const std::string empty = Sjis(" 本文が空なので、送りません ");
  Machine& machine = program.machine;
  std::optional<MailRequest> mail = AskAddressAndTitle(machine, rumoDir);
  if (!mail) return;
  if (!program.call.carrierPresent) {
    MessageBox(machine, lineDown, kRed);
    return;
  }
  UniqueFd fd;
  std::optional<PrivateTempFile> body = PrivateTempFile::Create("rumo-mail-", fd);
  if (!body) {
    MessageBox(machine, noFile, kRed);
    return;
  }
  fd.Reset();
  EditText(program, body->Path());
  if (HoldsNoText(body->Path())) {
    MessageBox(machine, empty, kRed);
    return;
  }
  mail->path = body->Path();
  request.mail = std::move(mail);
  request.writtenBody.emplace(std::move(*body));
}

// The menu and its questions with the host held, the screen and the
// cursor put back afterwards.
MailMenuRequest AskRequest(Program& program, const DirectorySource& directories, std::string_view rumoDir) {
  Machine& machine = program.machine;
  const RtsHold hold(machine.line);
  FlushKeys(machine);
  const int x = CursorX(machine.screen);
  const int y = CursorY(machine.screen);
  MailMenuRequest request;
  {
    const SavedScreenGuard saved(machine.screen);
    switch (ChooseRow(machine).value_or(MenuRow::kOslDownload)) {
      case MenuRow::kTextMail: request.mail = AskMail(program, directories, true, rumoDir); break;
      case MenuRow::kBinaryMail: request.mail = AskMail(program, directories, false, rumoDir); break;
      case MenuRow::kOslDownload: break;
      case MenuRow::kAddinPad:
        request.padFile = ChooseAddinPad(machine, program.config.config.addinPadDir.View());
        break;
      case MenuRow::kWriteMail: AskWrittenMail(program, rumoDir, request); break;
    }
  }
  SetCursor(machine.screen, x, y);
  return request;
}

}  // namespace

void SendMailMenu(Program& program, const DirectorySource& directories, std::string_view rumoDir) {
  const MailMenuRequest request = AskRequest(program, directories, rumoDir);
  // The carrier is looked at only after the questions, since answering them can take any length of
  // time.
  if (program.call.carrierPresent) {
    if (request.mail) SendMail(program, *request.mail);
    if (!request.padFile.empty()) static_cast<void>(RunPad(program, request.padFile));
  }
  FlushKeys(program.machine);
}

}  // namespace rumo
