// The answer is recognised by its first letters, before its line end; the
// echo of the command begins with "AT" and matches neither.
#include "line/init_modem.h"

#include "dialogue/host_wait.h"
#include "dialogue/process_received_byte.h"
#include "platform/line_send.h"
#include "platform/sjis_text.h"
#include "platform/string_match.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

constexpr std::uint16_t kSettle = 20;

}  // namespace

bool InitModem(Program& program, std::string_view command) {
  Machine& machine = program.machine;
  const ReceiveRing& ring = machine.line.ring;
  const String255& current = program.reception.currentLine;
  Delay(machine, kSettle);
  SendLine(machine, String255(command));
  HostWatch watch = StartHostWatch(program);
  for (;;) {
    if (!ring.Empty()) {
      ProcessReceivedByte(program);
      if (StartsWith(current.View(), "ERROR")) {
        static const std::string failed = Sjis("モデムの初期化に失敗しました ATコマンドを確認してください");
        MessageBox(machine, failed, kRed);
        return false;
      }
      if (StartsWith(current.View(), "OK")) return true;
    }
    if (!ClearToSend(machine.line)) gAbortRequested = true;
    if (!ring.Empty()) continue;
    if (gAbortRequested) {
      gAbortRequested = false;
      return false;
    }
    AwaitHost(program, watch);
  }
}

}  // namespace rumo
