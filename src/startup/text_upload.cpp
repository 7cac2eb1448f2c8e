#include "startup/text_upload.h"

#include <fstream>

#include "dialogue/host_wait.h"
#include "dialogue/send_command.h"
#include "platform/keys/stop_key.h"
#include "platform/machine/line_send.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/file_selector.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

constexpr int kLabelX = 56;
constexpr int kLabelBar = 5;

// The next line without its end (CR LF, LF or CR), at most kMaxUploadLine
// bytes of it; false at the end of the file.
bool ReadUploadLine(std::istream& in, String255& line) {
  std::string text;
  int c = in.get();
  if (c == std::char_traits<char>::eof()) return false;
  while (c != std::char_traits<char>::eof() && c != '\n' && c != '\r') {
    if (text.size() < kMaxUploadLine) text += static_cast<char>(c);
    c = in.get();
  }
  if (c == '\r' && in.peek() == '\n') in.get();
  line = text;
  return true;
}

// What arrived meanwhile shown, with the keys of reception looked at once.
WaitEnd ShowReceived(Program& program) {
  const auto drained = [](Program&) -> std::optional<WaitEnd> { return WaitEnd::kMatched; };
  return WaitHost(program, {.afterBurst = drained});
}

// The key row's label over F8, as its own reverse bar.
void ShowKeyLabel(Screen& screen, std::string_view utf8, int colour) {
  const int row = ScrollBottom(screen) + 1;
  WriteText(screen, kLabelX, row, Sjis(utf8), kWhite);
  ReverseBar(screen, kLabelX, row, kLabelBar, colour);
}

void SendLines(Program& program, std::istream& in, bool fast) {
  String255 line;
  while (ReadUploadLine(in, line)) {
    if (gAbortRequested || CarrierLost(program)) return;
    if (fast) {
      SendLine(program.machine, line);
    } else if (SendCommand(program, line) != WaitEnd::kMatched) {
      return;
    }
    if (ShowReceived(program) != WaitEnd::kMatched) return;
  }
}

}  // namespace

void TextUpload(Program& program, const DirectorySource& directories, bool fast) {
  static const std::string noFile = Sjis("ファイルがありません");
  Machine& machine = program.machine;
  const ConfigRecord& config = program.config.config;
  const std::string file =
      ChooseFileKeepingScreen(machine, directories, config.upDir.Str(), config.transferOption != 0);
  if (file.empty()) return;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    MessageBox(machine, noFile, kRed);
    return;
  }
  ShowKeyLabel(machine.screen, " 送信 ", kLabelColour);
  SendLines(program, in, fast);
  machine.console.Put(kBel);
  ShowKeyLabel(machine.screen, " Tran ", kWhite);
  ClearStop(program);
}

}  // namespace rumo
