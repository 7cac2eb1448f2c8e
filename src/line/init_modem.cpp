// The answer is recognised by its first letters, before its line end; the
// echo of the command begins with "AT" and matches neither. A modem that
// says nothing within kModemAnswerLimit is a wrong device or speed, a modem
// switched off or a cable that is loose: the box says which to check.
#include "line/init_modem.h"

#include <array>
#include <string>

#include "dialogue/host_wait.h"
#include "platform/machine/line_send.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

constexpr std::uint16_t kSettle = 20;
constexpr int kNoAnswerTicks = 300;

void ShowNoAnswer(Machine& machine) {
  const Line& line = machine.line;
  const std::string device = line.name.empty() ? Sjis("内蔵モデム") : line.name;
  const std::string speed =
      std::to_string(LineBitsPerSecond(ClockType(machine.settings), line.speedIndex)) + " bps";
  static const std::string silent = Sjis("モデムが応答しません: ");
  static const std::string check = Sjis("電源・ケーブル・デバイス名・端末速度を確認してください");
  const std::string first = silent + device + " " + speed;
  const std::array<std::string_view, 2> rows = {first, check};
  MessageBoxRows(machine, rows, kRed, kNoAnswerTicks);
}

}  // namespace

bool InitModem(Program& program, std::string_view command) {
  Machine& machine = program.machine;
  Delay(machine, kSettle);
  SendLine(machine, String255(command));
  bool ok = false;
  const auto answered = [&ok](Program& p) -> std::optional<WaitEnd> {
    const std::string_view current = p.reception.currentLine.View();
    if (StartsWith(current, "ERROR")) {
      static const std::string failed = Sjis("モデムの初期化に失敗しました ATコマンドを確認してください");
      MessageBox(p.machine, failed, kRed);
      return WaitEnd::kMatched;
    }
    if (!StartsWith(current, "OK")) return std::nullopt;
    ok = true;
    return WaitEnd::kMatched;
  };
  const Micros deadline = machine.clock->Now() + kModemAnswerLimit;
  const WaitEnd end =
      WaitHost(program, {.afterByte = answered, .endOnClearToSendOff = true, .deadline = deadline});
  if (end == WaitEnd::kDeadline) ShowNoAnswer(machine);
  if (end != WaitEnd::kMatched) ClearStop(program);
  return ok;
}

}  // namespace rumo
