// The settings menu over RUMO.SEV, RUMO.FRM and RUMO.APT in a temporary
// home: key scripts typed into it, and the records that land in the files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "config/apt_record.h"
#include "config/forum_record.h"
#include "config/record_file.h"
#include "config/service_record.h"
#include "core/program.h"
#include "platform/machine/keyboard.h"
#include "platform/utilities/sjis_text.h"
#include "settings/settings_menu.h"
#include "temp_dir.h"
#include "widgets/widget_fixture.h"

namespace rumo {

using Keys = std::vector<std::string>;

inline const std::string kD(kKeyDown);
inline const std::string kU(kKeyUp);
inline const std::string kR = "\r";
inline const std::string kE(kKeyEsc);
inline const std::string kRight(kKeyRight);

// Runs the real settings menu against files in a temporary directory. A test puts records there
// with Store or Register, types a script through Run, and reads the result back with Service,
// Forum or Pattern. Those go to the files by path on each call, so they show what was written and
// not what a screen holds in memory.
class SettingsFilesTest : public ::testing::Test, public WidgetFixture {
 protected:
  SettingsFilesTest() : program(machine) {
    ConfigFileNames& files = program.config.files;
    files.programDir = home.Dir();
    files.sev = home.File("RUMO.SEV");
    files.frm = home.File("RUMO.FRM");
    files.apt = home.File("RUMO.APT");
    program.config.config.wallDir = home.Dir() + "WALL/";
    std::filesystem::create_directories(home.File("WALL"));
    RecordFile sev = RecordFile::Create(files.sev);
    RecordFile frm = RecordFile::Create(files.frm);
    // Record n of both files belongs to the same service, so they are filled to the same length.
    for (std::size_t n = 0; n < kServiceRecords; ++n) {
      sev.WriteRecord(n, DefaultServiceRecord());
      frm.WriteRecord(n, ForumRecord{});
    }
    sev.Close();
    frm.Close();
    RecordFile apt = RecordFile::Create(files.apt);
    for (std::size_t p = 0; p < kRunPatterns; ++p) apt.WriteRecord(p, DefaultAptRecord());
    apt.Close();
  }

  // The menu row, then the script, each chunk two seconds after the one
  // before; the ESCs at the end leave every screen the script is still in.
  void Run(int menuRow, const Keys& script) {
    // Starts from the current time, so a test can call Run again and the new keys follow the
    // earlier ones.
    Micros at = clock.Now();
    for (int i = 0; i < menuRow; ++i) keys.TypeAt(at += 2 * kSecond, kD);
    keys.TypeAt(at += 2 * kSecond, kR);
    for (const std::string& chunk : script) keys.TypeAt(at += 2 * kSecond, chunk);
    for (int i = 0; i < 6; ++i) keys.TypeAt(at += 2 * kSecond, kE);
    SettingsMenu(program);
    // ESCs the menu did not need may still be due. The clock is moved one second past the last of
    // them so that all have arrived and can be flushed; otherwise they would reach the next run.
    clock.Advance(at + kSecond - clock.Now());
    FlushKeys(machine);
    // A failed ASSERT returns from Run alone; the calling test goes on to its own checks.
    ASSERT_TRUE(keys.Exhausted());
  }

  [[nodiscard]] ServiceRecord Service(std::size_t n) const {
    return ReadRecordAt<ServiceRecord>(program.config.files.sev, n);
  }
  [[nodiscard]] ForumRecord Forum(std::size_t n) const {
    return ReadRecordAt<ForumRecord>(program.config.files.frm, n);
  }
  [[nodiscard]] AptRecord Pattern(std::size_t p) const {
    return ReadRecordAt<AptRecord>(program.config.files.apt, p);
  }
  // The type of the record picks the file, so the three overloads take the same index but write to
  // different places.
  void Store(std::size_t n, const ServiceRecord& service) {
    WriteRecordAt(program.config.files.sev, n, service);
  }
  void Store(std::size_t n, const ForumRecord& forum) { WriteRecordAt(program.config.files.frm, n, forum); }
  void Store(std::size_t p, const AptRecord& pattern) { WriteRecordAt(program.config.files.apt, p, pattern); }
  // Writes a whole new default record, so settings stored earlier under this index are lost; the
  // forum record and the patterns are not touched.
  void Register(std::size_t n, std::string_view code, std::uint8_t kind = kSig) {
    ServiceRecord service = DefaultServiceRecord();
    service.code = code;
    service.kind = kind;
    Store(n, service);
  }

  // A structure file (UTF-8 lines) for the service of code.
  void Structure(std::string_view code, std::initializer_list<std::string_view> lines) const {
    Structure(code, std::vector<std::string>(lines.begin(), lines.end()));
  }
  void Structure(std::string_view code, const std::vector<std::string>& lines) const {
    std::string text;
    // The lines are converted to Shift-JIS and end in CR LF.
    for (const std::string& line : lines) text += Sjis(line) + "\r\n";
    // The code goes into the file name as given: SIGA becomes WALL/SIGA.---.
    test::WriteBytes(home.File("WALL/" + std::string(code) + ".---"), {text.begin(), text.end()});
  }

  // Declared before program, so the directory is still there while program is destroyed.
  test::TempDir home;
  Program program;
};

// Rows count from 0 at the top of the settings menu, so 2 means two Downs before Return.
inline constexpr int kRegistrationRow = 2;
inline constexpr int kServiceSettingsRow = 3;
inline constexpr int kPatternRow = 4;

}  // namespace rumo
