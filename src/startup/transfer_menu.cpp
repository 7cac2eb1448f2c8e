// The menu's rows as a table: the text, its colour and the transfer it runs.
#include "startup/transfer_menu.h"

#include <array>
#include <string>

#include "core/rts_hold.h"
#include "platform/machine/key_wait.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "programs/quick_van_program.h"
#include "startup/text_upload.h"
#include "widgets/file_selector.h"
#include "widgets/menu_cursor.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr int kRowsX = 56;
constexpr int kFirstRow = 16;
constexpr int kBarWidth = 15;
constexpr std::uint8_t kReturn = 13;

void SendQuickVan(Program& program, const TransferTools& tools) {
  const ConfigRecord& config = program.config.config;
  if (config.internalQuickVan == 0) {
    ChooseAndRunQvSend(program, *tools.directories, config.upDir.Str(), config.qvSendOptions.View(),
                       config.transferOption != 0);
    return;
  }
  // The own sender needs a file: it is asked for whatever transferOption says.
  const std::string file =
      ChooseFileKeepingScreen(program.machine, *tools.directories, config.upDir.Str(), false);
  if (!file.empty() && tools.protocol.send != nullptr) tools.protocol.send(program, file);
}

void ReceiveQuickVan(Program& program, const TransferTools& tools) {
  const ConfigRecord& config = program.config.config;
  if (config.internalQuickVan == 0) {
    static_cast<void>(RunQvReceive(program, config.qvReceiveOptions.View()));
  } else if (tools.protocol.receive != nullptr) {
    tools.protocol.receive(program);
  }
}

void SlowTextUpload(Program& program, const TransferTools& tools) {
  TextUpload(program, *tools.directories, false);
}
void FastTextUpload(Program& program, const TransferTools& tools) {
  TextUpload(program, *tools.directories, true);
}

struct TransferChoice {
  std::string_view text;  // UTF-8
  int colour;
  void (*run)(Program&, const TransferTools&);
};

constexpr std::array<TransferChoice, 4> kChoices = {{
    {" Quick VAN  送信", 6, &SendQuickVan},
    {" Quick VAN  受信", 5, &ReceiveQuickVan},
    {"低速テキスト送信", 6, &SlowTextUpload},
    {"高速テキスト送信", 6, &FastTextUpload},
}};
constexpr int kLastChoice = static_cast<int>(kChoices.size()) - 1;

// The chosen row, or -1 for ESC; the host held and the menu shown meanwhile.
int ChooseTransfer(Machine& machine) {
  static const std::array<std::string, kChoices.size()> texts = [] {
    std::array<std::string, kChoices.size()> sjis;
    for (std::size_t i = 0; i < kChoices.size(); ++i) sjis[i] = Sjis(kChoices[i].text);
    return sjis;
  }();
  Screen& screen = machine.screen;
  const RtsHold hold(machine.line);
  FlushKeys(machine);
  const SavedScreenGuard saved(screen);
  DrawFrame(screen, kRowsX - 1, kFirstRow - 1, 6, 17, 5);
  for (int i = 0; i <= kLastChoice; ++i)
    WriteText(screen, kRowsX, kFirstRow + i, texts[static_cast<std::size_t>(i)],
              kChoices[static_cast<std::size_t>(i)].colour);
  int choice = 0;
  for (;;) {
    const int y = kFirstRow + choice;
    ReverseBar(screen, kRowsX, y, kBarWidth, kChoices[static_cast<std::size_t>(choice)].colour);
    const std::uint8_t key = ReadKey(machine);
    PlainBar(screen, kRowsX, y, kBarWidth);
    if (key == kReturn) return choice;
    if (key == kEscape) return -1;
    if (key == kProgramKey) choice = StepRow(machine.keyboard.flags, choice, 0, kLastChoice);
    ClearKeyFlags(machine);
  }
}

}  // namespace

void TransferMenu(Program& program, const TransferTools& tools) {
  Machine& machine = program.machine;
  const int x = CursorX(machine.screen);
  const int y = CursorY(machine.screen);
  const int choice = ChooseTransfer(machine);
  if (choice >= 0) kChoices[static_cast<std::size_t>(choice)].run(program, tools);
  SetCursor(machine.screen, x, y);
  FlushKeys(machine);
}

}  // namespace rumo
