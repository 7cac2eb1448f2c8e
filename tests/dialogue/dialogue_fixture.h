// A fresh dialogue world for tests: the test machine (virtual clock, a
// scripted host on an open line), a Program around it, the logs as files in
// a temp directory, and helpers to feed received bytes and read the logs.
// Write host texts as UTF-8 through Sjis().
#pragma once

#include <string>
#include <string_view>

#include "core/held_log_lines.h"
#include "core/program.h"
#include "dialogue/process_received_byte.h"
#include "platform/keys/stop_key.h"
#include "platform/machine/test_machine.h"
#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"

namespace rumo {

struct DialogueFixture : TestMachine {
  DialogueFixture() {
    OpenLine(machine.line);
    gAbortRequested = false;
    gStopsPressed = 0;
  }
  ~DialogueFixture() {
    gAbortRequested = false;
    gStopsPressed = 0;
  }
  DialogueFixture(const DialogueFixture&) = delete;
  DialogueFixture& operator=(const DialogueFixture&) = delete;

  // The call is up: the modem reports the carrier and the program knows it.
  void StartCall() {
    peer.SetCarrier(true);
    program.call.carrierPresent = true;
  }

  // Every log open as a file named after it, with global recording on.
  void OpenAllLogs() {
    program.config.config.globalRecording = 1;
    LogSinks& logs = program.logs;
    logs.global.OpenAppend(dir.File("GLOBAL.LOG"));
    logs.service.OpenAppend(dir.File("SERVICE.LOG"));
    logs.pad.OpenAppend(dir.File("PAD.LOG"));
    logs.prof.OpenAppend(dir.File("PROF"));
    logs.news.OpenAppend(dir.File("NEWS"));
    logs.mail.OpenAppend(dir.File("MAIL"));
  }

  // What has reached a log's file so far.
  [[nodiscard]] static std::string LogText(const LogFile& log) {
    const auto bytes = test::ReadBytes(log.Path());
    return {bytes.begin(), bytes.end()};
  }

  // Puts the bytes into the ring and has them processed byte by byte under
  // the rule, a ringful at a time, as a wait loop would; then the lines the
  // logs hold are written, as the pump writes them once they are due.
  void Receive(std::string_view bytes, CaptureRule rule = CaptureRule::kGeneral) {
    Take(bytes, rule);
    WriteDeferredLines(program);
  }
  // The same, the lines left where the logs hold them.
  void Take(std::string_view bytes, CaptureRule rule = CaptureRule::kGeneral) {
    Feed(bytes, [&] { ProcessReceivedByte(program, rule); });
  }
  // The same, taken the terminal's way (ProcessReceivedRun).
  void ReceiveAsRun(std::string_view bytes) {
    Feed(bytes, [&] { ProcessReceivedRun(program); });
    WriteDeferredLines(program);
  }

  // The host answers a command line (the nth that starts with `command`)
  // with its echo and then `reply`, after `delay`.
  void Answer(const std::string& command, std::string_view reply, Micros delay = 0, int occurrence = 1) {
    peer.Send(AfterLine(command, delay, occurrence), command + "\r\n" + std::string(reply));
  }

  Program program{machine};
  test::TempDir dir;

 private:
  template <typename Process>
  void Feed(std::string_view bytes, Process process) {
    ReceiveRing& ring = machine.line.ring;
    std::size_t next = 0;
    while (next < bytes.size()) {
      while (next < bytes.size() && ring.Put(static_cast<std::uint8_t>(bytes[next]))) ++next;
      while (!ring.Empty()) process();
    }
  }
};

}  // namespace rumo
