// A call to the demo host in process for the mail tests: the demo's world
// (long pages, so the logs hold no paging lines), DOWN and UP folders and the
// mail journal in the temp directory, the program's own Quick VAN, and what
// the host heard and stored read back.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_data_file.h"
#include "host/transcript.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/vanhost_call.h"
#include "mail/read_mail.h"

namespace rumo {

inline host::HostData DemoData() {
  host::HostData data = host::LoadHostData(RUMO_DEMO_DATA);
  data.host.pageLines = 200;
  return data;
}

// The folders, the journal and the Quick VAN of a mail test's call world.
inline void SetUpMailHome(CallFixture& world) {
  std::filesystem::create_directories(world.dir.File("DOWN"));
  std::filesystem::create_directories(world.dir.File("UP"));
  ConfigRecord& config = world.program.config.config;
  config.downDir = world.dir.Dir() + "DOWN/";
  config.upDir = world.dir.Dir() + "UP/";
  config.internalQuickVan = 1;
  world.program.config.files.mjl = world.dir.File("RUMO.MJL");
}

struct MailCall : VanhostCall {
  explicit MailCall(host::HostData data, std::string_view user = "RUM00002")
      : VanhostCall(user, std::move(data)) {
    SetUpMailHome(*this);
  }

  // Dials as the user; the host's next call is numbered one more.
  void LogIn(std::string_view user) {
    program.config.config.userId[0] = user;
    ASSERT_TRUE(DialAccessPoint(program, 1));
    ASSERT_EQ(Login(program), WaitEnd::kMatched);
  }
  void LogIn() { LogIn(program.config.config.userId[0].View()); }
  void Read() {
    LogIn();
    ReadMail(program);
  }

  // What the caller sent in call n from its first line equal to `from`.
  [[nodiscard]] std::vector<std::string> CallerLinesFrom(std::string_view from, int call = 1) const {
    std::vector<std::string> lines = host.CallerLines(call);
    const auto first = std::find(lines.begin(), lines.end(), from);
    return {first, lines.end()};
  }
  [[nodiscard]] std::vector<std::string> MailCommands() const { return CallerLinesFrom("J READ"); }
  // Whether the host sent a line beginning with sjis in call n.
  [[nodiscard]] bool HostSaid(std::string_view sjis, int call = 1) const {
    const host::Transcript* transcript = host.host.FindTranscript(call);
    if (transcript == nullptr) return false;
    return std::any_of(transcript->Entries().begin(), transcript->Entries().end(), [&](const auto& entry) {
      return entry.party == host::Party::kHost && entry.text.starts_with(sjis);
    });
  }

  // The mail box of a user of the host's world, as the host keeps it now.
  [[nodiscard]] const std::vector<host::Mail>& BoxOf(std::string_view id) {
    return host.host.Stores().mail.Peek(*host.host.Data().FindUser(id));
  }

  // The MAIL log with each sent-mail header line, dated on the test's day,
  // written as "<sent>".
  [[nodiscard]] std::string MailLogMarked() const {
    static const std::string header =
        "---/ Sent mail /---------------------/ 1995" + S(" 年 03 月 04 日 (土)  ") + "09:";
    std::string log = FileText("LOG/MAIL");
    for (std::size_t at = log.find(header); at != std::string::npos; at = log.find(header, at)) {
      const std::size_t end = log.find("\r\n", at);
      if (end == std::string::npos) break;
      log.replace(at, end - at, "<sent>");
    }
    return log;
  }

  void WriteFile(const std::string& name, std::string_view bytes) const {
    std::ofstream(dir.File(name), std::ios::binary) << bytes;
  }
};

// The host's lines (echoes too) of a clean reading of the demo box up to
// and including the first that begins with `text`: where a cut falls.
inline int HostLinesOfACleanReadingUpTo(std::string_view text) {
  MailCall clean(DemoData());
  clean.Read();
  int lines = 0;
  for (const host::TranscriptEntry& entry : clean.host.host.FindTranscript(1)->Entries()) {
    if (entry.party != host::Party::kHost || !entry.lineEnd) continue;
    ++lines;
    if (entry.text.starts_with(text)) break;
  }
  return lines;
}

}  // namespace rumo
