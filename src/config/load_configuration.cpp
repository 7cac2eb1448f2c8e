#include "config/load_configuration.h"

#include <array>

#include "config/create_config_files.h"
#include "config/host_extras.h"
#include "config/record_file.h"
#include "config/record_file_shape.h"
#include "config/working_directories.h"
#include "platform/utilities/file_tests.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// The fastest speed index of the 8 MHz family (9600 bps).
constexpr std::uint8_t kFastestSpeedOnClock8 = 6;

// Opens a record file for reading, creating it first when it cannot be
// opened; an open after creation that fails again is fatal.
RecordFile OpenCreatingIfMissing(ConfigState& state, const std::string& path,
                                 void (*create)(const ConfigFileNames&, ConsoleOutput&),
                                 ConsoleOutput& console) {
  if (auto file = RecordFile::Open(path, RecordFile::Access::kRead)) return std::move(*file);
  ++state.configFilesCreated;
  create(state.files, console);
  return OpenRecordFile(path, RecordFile::Access::kRead);
}

void LimitSpeedToMachine(ConfigRecord& config, const MachineSettings& machine) {
  if (ClockType(machine) != 8) return;
  for (auto& index : config.speedIndex) {
    if (index > kFastestSpeedOnClock8) index = kFastestSpeedOnClock8;
  }
}

// A working directory that cannot be written goes back to the program
// directory, each on its own line naming it and what it was; the good ones
// stay as they are.
void RepairDirectories(ConfigState& state, ConsoleOutput& console) {
  static const std::string message = Sjis("ﾃﾞｨﾚｸﾄﾘ 設定が不正です、ｶﾚﾝﾄ･ﾃﾞｨﾚｸﾄﾘを設定します");
  bool repaired = false;
  for (const WorkingDirectory& directory : kWorkingDirectories) {
    ShortString<80>& dir = state.config.*directory.field;
    if (DirWritable(dir.View())) continue;
    if (!repaired) PrintLine(console, message);
    repaired = true;
    PrintLine(console, "  " + Sjis(directory.label) + ": " + dir.Str());
    dir.Assign(state.files.programDir);
  }
  if (repaired) WriteConfigRecord(state);
}

}  // namespace

void LoadConfiguration(ConfigState& state, const ProgramPath& program, const MachineSettings& machine,
                       ConsoleOutput& console) {
  state.configFilesCreated = 0;
  state.files = MakeConfigFileNames(program);
  // Every file that is there is looked at before any is created or written.
  const ConfigFileNames& f = state.files;
  CheckRecordFileShape(f.cfg, ConfigFileShape());
  CheckRecordFileShape(f.hos, HostFileShape());
  CheckRecordFileShape(f.frm, ForumFileShape());
  CheckRecordFileShape(f.sev, ServiceFileShape());
  CheckRecordFileShape(f.apt, AptFileShape());

  // A new file's speeds are within every machine's limit already.
  RecordFile config = OpenCreatingIfMissing(state, state.files.cfg, CreateConfigFile, console);
  state.config = config.ReadRecord<ConfigRecord>(0);
  config.Close();
  LimitSpeedToMachine(state.config, machine);

  RepairDirectories(state, console);

  RecordFile hosts = OpenCreatingIfMissing(state, state.files.hos, CreateHostFile, console);
  // Read whole before it replaces memory: a short file must not leave a
  // half-read table behind.
  std::array<HostRecord, kAccessPoints> loaded;
  for (std::size_t i = 0; i < loaded.size(); ++i) loaded[i] = hosts.ReadRecord<HostRecord>(i);
  hosts.Close();
  state.hosts = loaded;
  LoadHostExtras(state);

  OpenCreatingIfMissing(state, state.files.frm, CreateForumFile, console).Close();
  OpenCreatingIfMissing(state, state.files.sev, CreateServiceFile, console).Close();
  OpenCreatingIfMissing(state, state.files.apt, CreateAptFile, console).Close();
}

}  // namespace rumo
