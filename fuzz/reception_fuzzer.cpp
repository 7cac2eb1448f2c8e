// Host text through the reception routine into lines, the screen, the
// scroll-back store and the logs (to /dev/null), with the prompt and status
// line tests run on the lines as the waits run them.
#include <cstddef>
#include <cstdint>

#include "core/program.h"
#include "dialogue/process_received_byte.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/secret_echo.h"
#include "dialogue/status_line.h"
#include "platform/keys/key_source.h"
#include "platform/line/line.h"
#include "platform/line/scripted_peer.h"
#include "platform/machine/machine.h"
#include "platform/machine/virtual_clock.h"
#include "platform/screen/display.h"

namespace {

void OpenLogs(rumo::LogSinks& logs) {
  for (rumo::LogFile* log : {&logs.global, &logs.service, &logs.pad, &logs.prof, &logs.news, &logs.mail})
    log->OpenAppend("/dev/null");
}

// The tests the waits make on the line being received and the one completed.
void TestLines(const rumo::ReceptionState& r) {
  (void)rumo::AtAnyPrompt(r.currentLine.View());
  (void)rumo::AtAddressPrompt(r.currentLine.View());
  (void)rumo::AtExtraAddressPrompt(r.currentLine.View());
  (void)rumo::IsAddressError(r.lastLine.View());
  (void)rumo::IsExtraAddressError(r.lastLine.View());
  (void)rumo::ReadStatusLine(r.lastLine.View());
  (void)rumo::ReadStatusLine(r.currentLine.View());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  rumo::VirtualClock clock;
  rumo::ScriptedKeys keys{clock};
  rumo::ScriptedPeer peer;
  rumo::NullDisplay display;
  rumo::Machine machine{clock};
  machine.display = &display;
  machine.keys = &keys;
  machine.line.backend = &peer;
  rumo::OpenLine(machine.line);
  rumo::Program program{machine};

  // The first byte: the route of the lines and which logs are open; the
  // second: which capture rule reads.
  const std::uint8_t flags = data[0];
  rumo::ReceptionState& r = program.reception;
  r.showHostText = (flags & 0x01) != 0;
  program.call.carrierPresent = (flags & 0x02) != 0;
  r.route.service = (flags & 0x04) != 0;
  r.route.titleList = (flags & 0x08) != 0;
  r.route.profile = (flags & 0x10) != 0;
  r.route.news = r.route.mail = (flags & 0x20) != 0;
  if ((flags & 0x40) != 0) rumo::ArmSecretEcho(program, "wakaba");
  program.config.config.globalRecording = 1;
  OpenLogs(program.logs);
  if ((flags & 0x10) == 0) program.logs.pad.Close();
  constexpr rumo::CaptureRule kRules[] = {rumo::CaptureRule::kGeneral, rumo::CaptureRule::kLogin,
                                          rumo::CaptureRule::kMail};
  const rumo::CaptureRule rule = kRules[data[1] % 3];

  rumo::ReceiveRing& ring = machine.line.ring;
  std::size_t next = 2;
  while (next < size) {
    while (next < size && ring.Put(data[next])) ++next;
    while (!ring.Empty()) {
      rumo::ProcessReceivedByte(program, rule);
      TestLines(r);
    }
  }
  return 0;
}
