// The answer is recognised by its first letters, before its line end; the
// echo of the command begins with "AT" and matches neither.
#include "line/init_modem.h"

#include "dialogue/host_wait.h"
#include "platform/machine/line_send.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

constexpr std::uint16_t kSettle = 20;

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
  const WaitEnd end = WaitHost(program, {.afterByte = answered, .endOnClearToSendOff = true});
  if (end != WaitEnd::kMatched) ClearStop(program);
  return ok;
}

}  // namespace rumo
