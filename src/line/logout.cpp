#include "line/logout.h"

#include "dialogue/host_texts.h"
#include "dialogue/host_wait.h"
#include "dialogue/process_received_byte.h"
#include "dialogue/send_command.h"
#include "platform/line_send.h"
#include "platform/sjis_text.h"
#include "platform/string_match.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {

void Logout(Program& program) {
  static const std::string goodbyeLine = Sjis("  ご利用あり");
  Machine& machine = program.machine;
  ReceptionState& r = program.reception;
  const ReceiveRing& ring = machine.line.ring;
  StatusLeft(machine, "( ;;)/~~~ Logout");
  SendCommand(program, "Q");
  HostWatch watch = StartHostWatch(program);
  bool goodbye = false;
  while (!goodbye && !gAbortRequested) {
    PollReceptionKeys(program);
    // The whole burst, so that the goodbye line is captured by the byte behind it.
    while (!ring.Empty()) {
      ProcessReceivedByte(program);
      if (StartsWith(r.lastLine.View(), HostText().commandError)) {
        SendCommand(program, "Q");
      } else if (StartsWith(r.lastLine.View(), goodbyeLine)) {
        goodbye = true;
        r.showHostText = false;
      }
    }
    if (!goodbye) AwaitHost(program, watch);
  }
  ConsumeStop(program);
  if (goodbye) HangUp(machine);
}

void AskLogout(Program& program) {
  static const std::string question = Sjis(" ログアウトしますか([Yes]/No) ");
  if (AskYesNo(program.machine, question)) Logout(program);
}

}  // namespace rumo
