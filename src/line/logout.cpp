/*
 * Sends the quit command, follows the host's replies until its goodbye line is complete, then
 * hangs up. The byte test notes the goodbye in a flag, which the burst test reads to end the wait.
 * A command error in between makes the byte test send the command again.
 */
#include "line/logout.h"

#include "dialogue/hang_up_call.h"
#include "dialogue/host_texts.h"
#include "dialogue/host_wait.h"
#include "dialogue/send_command.h"
#include "platform/machine/line_send.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {

WaitEnd Logout(Program& program, Micros deadline) {
  static const std::string goodbyeLine = Sjis("  ご利用あり");
  Machine& machine = program.machine;
  ReceptionState& r = program.reception;
  StatusLeft(machine, "( ;;)/~~~ Logout");
  static_cast<void>(SendCommand(program, "Q"));
  bool goodbye = false;
  const auto answer = [&](Program& p) -> std::optional<WaitEnd> {
    if (StartsWith(r.lastLine.View(), HostText().commandError)) {
      static_cast<void>(SendCommand(p, "Q"));
    } else if (StartsWith(r.lastLine.View(), goodbyeLine)) {
      goodbye = true;
      r.showHostText = false;
    }
    return std::nullopt;
  };
  // The whole burst, so that the goodbye line is captured by the byte behind it.
  const auto done = [&goodbye](Program&) -> std::optional<WaitEnd> {
    if (goodbye) return WaitEnd::kMatched;
    return std::nullopt;
  };
  const WaitEnd end = WaitHost(program, {.afterByte = answer, .afterBurst = done, .deadline = deadline});
  ClearStop(program);
  // Goes by the flag and not by end, since the wait may finish for another reason in the burst
  // that brought the goodbye.
  if (goodbye) static_cast<void>(HangUpCall(program));
  return end;
}

void AskLogout(Program& program) {
  static const std::string question = Sjis(" ログアウトしますか([Yes]/No) ");
  // No deadline is given, so time alone does not end this wait.
  if (AskYesNo(program.machine, question)) static_cast<void>(Logout(program));
}

}  // namespace rumo
