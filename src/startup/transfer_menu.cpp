// The menu's rows as a table: each row's text, colour and the transfer it runs.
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
#include "widgets/menu_loop.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

// The frame starts one cell up and to the left of the rows and is two larger each way: 4 rows need
// a height of 6, a bar of 15 a width of 17.
constexpr int kRowsX = 56;
constexpr int kFirstRow = 16;
constexpr int kBarWidth = 15;

// internalQuickVan picks the sender: 0 starts the external program with its configured options,
// any other value calls the protocol's own send function.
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
  // Nothing is sent when no file was chosen or no send function was supplied.
  if (!file.empty() && tools.protocol.send != nullptr) tools.protocol.send(program, file);
}

// Makes the same choice as SendQuickVan, but asks for no file. The external program's result is
// dropped, and a null receive function makes the row do nothing.
void ReceiveQuickVan(Program& program, const TransferTools& tools) {
  const ConfigRecord& config = program.config.config;
  if (config.internalQuickVan == 0) {
    static_cast<void>(RunQvReceive(program, config.qvReceiveOptions.View()));
  } else if (tools.protocol.receive != nullptr) {
    tools.protocol.receive(program);
  }
}

// This and the next function only fix the speed flag, so that both uploads fit the table's
// function type. They dereference tools.directories, which must not be null.
void SlowTextUpload(Program& program, const TransferTools& tools) {
  TextUpload(program, *tools.directories, false);
}
void FastTextUpload(Program& program, const TransferTools& tools) {
  TextUpload(program, *tools.directories, true);
}

struct TransferChoice {
  std::string_view text;  // UTF-8
  void (*run)(Program&, const TransferTools&);
};

// The position in this table is the menu row, and the chosen row indexes it directly, so
// reordering entries moves text and action together. The colours are a separate table in the same
// order: a new entry needs a colour there, which would otherwise be zero, and a taller frame.
constexpr std::array<TransferChoice, 4> kChoices = {{
    {" Quick VAN  送信", &SendQuickVan},
    {" Quick VAN  受信", &ReceiveQuickVan},
    {"低速テキスト送信", &SlowTextUpload},
    {"高速テキスト送信", &FastTextUpload},
}};
constexpr int kChoiceCount = static_cast<int>(kChoices.size());
// Each row's text and cursor bar.
constexpr std::array<std::uint8_t, kChoices.size()> kColours = {kYellow, kCyan, kYellow, kYellow};

// The chosen row, or -1 for ESC; the host held and the menu shown meanwhile.
int ChooseTransfer(Machine& machine) {
  // Converted to Shift-JIS once, on the first call, and kept for later ones.
  static const std::array<std::string, kChoices.size()> texts = [] {
    std::array<std::string, kChoices.size()> sjis;
    for (std::size_t i = 0; i < kChoices.size(); ++i) sjis[i] = Sjis(kChoices[i].text);
    return sjis;
  }();
  Screen& screen = machine.screen;
  // The hold is declared before the saved screen, so on return the screen is restored first and
  // the host is let go after that.
  const RtsHold hold(machine.line);
  // Keys typed before the menu opened must not choose a row in it.
  FlushKeys(machine);
  const SavedScreenGuard saved(screen);
  DrawFrame(screen, kRowsX - 1, kFirstRow - 1, 6, 17, kFrameColour);
  for (int i = 0; i < kChoiceCount; ++i)
    WriteText(screen, kRowsX, kFirstRow + i, texts[static_cast<std::size_t>(i)],
              kColours[static_cast<std::size_t>(i)]);
  PagedCursor cursor;
  const bool chosen = MenuLoop(
      machine,
      {.x = kRowsX, .y = kFirstRow, .barWidth = kBarWidth, .rows = kChoiceCount, .barColours = kColours},
      cursor);
  return chosen ? cursor.row : -1;
}

}  // namespace

// The transfer runs after ChooseTransfer has returned, when the menu is gone and the host is
// released; run inside it, the transfer would start with the line still held. ESC gives -1 and
// skips it. The cursor position is read before the menu opens and set again at the end, whether or
// not a transfer ran.
void TransferMenu(Program& program, const TransferTools& tools) {
  Machine& machine = program.machine;
  const int x = CursorX(machine.screen);
  const int y = CursorY(machine.screen);
  const int choice = ChooseTransfer(machine);
  if (choice >= 0) kChoices[static_cast<std::size_t>(choice)].run(program, tools);
  SetCursor(machine.screen, x, y);
  // Keys left over from the menu or the transfer are dropped, so they do not reach the terminal as
  // typed text.
  FlushKeys(machine);
}

}  // namespace rumo
