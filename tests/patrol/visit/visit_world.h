// A call that is up for the service visit tests: the test machine and the
// call fixture's directories, RUMO.SEV and RUMO.FRM with empty records, a
// WALL directory, and a scripted host that answers each command with its
// echo and a reply written in UTF-8.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "config/record_file.h"
#include "line/call_fixture.h"
#include "patrol/service/current_service.h"

namespace rumo {

// The host's command prompt.
inline const std::string kPrompt = "番号またはコマンド=";

struct VisitWorld : CallFixture {
  VisitWorld() {
    peer.SetCarrier(true);
    program.call.carrierPresent = true;
    program.call.callStartDate = {.year = 1995, .month = 3, .day = 4};
    program.call.callStartTime = {.hour = 9, .minute = 5, .second = 7};
    ConfigRecord& config = program.config.config;
    config.sigRecording = 0;
    config.wallDir = dir.Dir() + "WALL/";
    std::filesystem::create_directories(dir.File("WALL"));
    program.config.files.sev = dir.File("RUMO.SEV");
    program.config.files.frm = dir.File("RUMO.FRM");
    RecordFile sev = RecordFile::Create(program.config.files.sev);
    RecordFile frm = RecordFile::Create(program.config.files.frm);
    for (std::size_t n = 0; n < kServiceRecords; ++n) {
      sev.WriteRecord(n, DefaultServiceRecord());
      frm.WriteRecord(n, ForumRecord());
    }
  }

  // Service record n with a code and kind, one pointer set (so that the
  // zero pointer guard does not ask) unless told otherwise.
  void AddService(int n, std::string_view code, std::uint8_t kind, bool pointerSet = true,
                  std::uint8_t boardInterval = 0, std::string_view password = "") {
    ServiceRecord service = DefaultServiceRecord();
    service.code = code;
    service.kind = kind;
    service.boardInterval = boardInterval;
    service.servicePassword = password;
    WriteRecordAt(program.config.files.sev, static_cast<std::size_t>(n), service);
    ForumRecord forum;
    forum.boardPointer = pointerSet ? 1 : 0;
    WriteRecordAt(program.config.files.frm, static_cast<std::size_t>(n), forum);
  }
  [[nodiscard]] ServiceRecord StoredService(int n) const {
    return ReadRecordAt<ServiceRecord>(program.config.files.sev, static_cast<std::size_t>(n));
  }

  // The reply to the next line that is `command`, counted per command; the
  // commands of a script must not begin with one another.
  void Host(const std::string& command, std::string_view utf8Reply) {
    const int occurrence = ++answers_[command];
    peer.Send(AfterLine(command, 0, occurrence), command + "\r\n" + S(utf8Reply));
  }
  // A menu: its lines (UTF-8, without line ends) and the prompt.
  static std::string Menu(std::initializer_list<std::string_view> lines) {
    std::string text = "\r\n";
    for (const std::string_view line : lines) text += std::string(line) + "\r\n";
    return text + kPrompt;
  }
  [[nodiscard]] std::string WallFile(const std::string& name) const { return FileText("WALL/" + name); }
  [[nodiscard]] bool WallHas(const std::string& name) const {
    return std::filesystem::exists(dir.File("WALL/" + name));
  }

  CurrentService current;

 private:
  std::map<std::string, int> answers_;
};

// Lines in the file's form: each ended by CR LF, UTF-8 converted.
inline std::string FileLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += S(line) + "\r\n";
  return text;
}

}  // namespace rumo
