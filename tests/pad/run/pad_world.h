// A PAD run against a scripted host: the call up, RUMO.SEV with chosen
// records, the LOG and UP directories in the temp directory, and a host
// that echoes each expected line and answers it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/record_file.h"
#include "config/service_record.h"
#include "dialogue/dialogue_fixture.h"
#include "pad/run/interpret_pad_text.h"
#include "pad/run/pad_interpreter.h"
#include "pad/script/pad_line_reader.h"

namespace rumo {

// A line the program is to send and what the host answers after its echo.
struct Exchange {
  std::string line;
  std::string reply;
};

inline std::string Prompt() { return Sjis("番号またはコマンド="); }

struct PadWorld : DialogueFixture {
  PadWorld() {
    StartCall();
    program.config.files.sev = dir.File("RUMO.SEV");
    program.config.config.logDir = dir.Dir();
    program.config.config.upDir = dir.Dir();
    RecordFile sev = RecordFile::Create(program.config.files.sev);
    for (int n = 0; n < kServiceRecords; ++n) sev.WriteRecord(n, DefaultServiceRecord());
    sev.Close();
  }

  void SetService(int n, std::string_view code, std::string_view password) {
    ServiceRecord record = DefaultServiceRecord();
    record.code = code;
    record.servicePassword = password;
    WriteRecordAt(program.config.files.sev, n, record);
  }

  // The host's side: each expected line echoed and answered in order, as
  // the bytes of the lines before it have gone out.
  void Script(const std::vector<Exchange>& exchanges) {
    std::size_t bytes = 0;
    for (const Exchange& x : exchanges) {
      bytes += x.line.size() + 1;
      peer.Send(AfterBytes(bytes), x.line + "\r\n" + x.reply);
    }
  }

  // The lines the exchanges expect, in order.
  static std::vector<std::string> LinesOf(const std::vector<Exchange>& exchanges) {
    std::vector<std::string> lines;
    lines.reserve(exchanges.size());
    for (const Exchange& x : exchanges) lines.push_back(x.line);
    return lines;
  }

  void Interpret(std::string_view pad) { static_cast<void>(InterpretPadText(program, pad)); }
};

}  // namespace rumo
