// Capture is switched by the line just completed, before the next byte
// writes it: the column header goes into the log, the closing line does not.
#include "patrol/run/collect_billing.h"

#include <string>

#include "core/rts_hold.h"
#include "dialogue/call_logs.h"
#include "dialogue/host_wait.h"
#include "dialogue/log_headers.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "patrol/service/service_log.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

struct BillingTexts {
  std::string status = Sjis("課金情報取得");
  std::string tableHeader = Sjis("番号　　年/月");
  std::string tableEnd = Sjis("当月、前月");
};

const BillingTexts& Texts() {
  static const BillingTexts texts;
  return texts;
}

void OpenBillCapture(Program& program) {
  {
    const RtsHold hold(program.machine.line);
    OpenBillLog(program.config.config, program.logs.service);
  }
  WriteBillHeader(program);
  ReceptionState& r = program.reception;
  r.titleListMode = true;
  r.serviceCapture = true;
  r.serviceLogOpen = true;
}

// Empty lines stay out of later service logs' title lists too: titleListMode
// is left set, as every service entry sets it again.
void CloseBillCapture(Program& program) {
  program.reception.serviceCapture = false;
  CloseServiceLog(program);
}

}  // namespace

void CollectBilling(Program& program) {
  Machine& machine = program.machine;
  StatusLeft(machine, Texts().status);
  StatusRight(machine, "BILL");
  if (SendAndWaitPrompt(program, "J RYOKIN") == WaitEnd::kMatched &&
      SendCommand(program, "2") == WaitEnd::kMatched) {
    OpenBillCapture(program);
    const auto switchCapture = [](Program& p) -> std::optional<WaitEnd> {
      ReceptionState& r = p.reception;
      if (StartsWith(r.lastLine.View(), Texts().tableHeader)) r.serviceCapture = true;
      if (StartsWith(r.lastLine.View(), Texts().tableEnd)) r.serviceCapture = false;
      return std::nullopt;
    };
    const auto atPrompt = [](Program& p) -> std::optional<WaitEnd> {
      if (AtCommandPrompt(p.reception.currentLine.View())) return WaitEnd::kMatched;
      return std::nullopt;
    };
    static_cast<void>(
        WaitHost(program, {.afterByte = switchCapture, .afterBurst = atPrompt, .answerPaging = true}));
    CloseBillCapture(program);
  }
  StatusLeft(machine, "");
  StatusRight(machine, "");
}

}  // namespace rumo
