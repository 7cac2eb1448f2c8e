// Capture is switched by the line just completed, before the next byte
// writes it: the column header goes into the log, the closing line does not.
#include "patrol/run/collect_billing.h"

#include <string>

#include "core/rts_hold.h"
#include "core/scoped_route.h"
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

// The BILL log is written as the ServiceLog, under its header.
void OpenBillCapture(Program& program) {
  {
    const RtsHold hold(program.machine.line);
    OpenBillLog(program.config.config, program.logs.service);
  }
  WriteBillHeader(program);
}

// Every line up to the table's end, empty ones left out; the route before
// comes back at the end, so the filter reaches no later capture.
void CaptureBill(Program& program) {
  CaptureRoute& route = program.reception.route;
  const ScopedRoute bill(route);
  route.titleList = true;
  route.service = true;
  const auto switchCapture = [](Program& p) -> std::optional<WaitEnd> {
    const std::string_view last = p.reception.lastLine.View();
    if (StartsWith(last, Texts().tableHeader)) p.reception.route.service = true;
    if (StartsWith(last, Texts().tableEnd)) p.reception.route.service = false;
    return std::nullopt;
  };
  const auto atPrompt = [](Program& p) -> std::optional<WaitEnd> {
    if (AtCommandPrompt(p.reception.currentLine.View())) return WaitEnd::kMatched;
    return std::nullopt;
  };
  static_cast<void>(
      WaitHost(program, {.afterByte = switchCapture, .afterBurst = atPrompt, .answerPaging = true}));
}

}  // namespace

void CollectBilling(Program& program) {
  Machine& machine = program.machine;
  StatusLeft(machine, Texts().status);
  StatusRight(machine, "BILL");
  if (SendAndWaitPrompt(program, "J RYOKIN") == WaitEnd::kMatched &&
      SendCommand(program, "2") == WaitEnd::kMatched) {
    OpenBillCapture(program);
    CaptureBill(program);
    CloseServiceLog(program);
  }
  StatusLeft(machine, "");
  StatusRight(machine, "");
}

}  // namespace rumo
