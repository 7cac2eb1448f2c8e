/*
 * Builds the record files from defaults: one record is serialized once, and those same bytes are
 * written at every index below the count. The five public functions share one template and differ
 * only in path, shown name, default record, count and file mode. Creation empties what was there,
 * so start-up loading calls them only after an open has failed.
 */
#include "config/create_config_files.h"

#include <string>

#include "config/apt_record.h"
#include "config/forum_record.h"
#include "config/record_file.h"
#include "config/service_record.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// RUMO.CFG holds the scrambled passwords, RUMO.SEV the services' in clear:
// owner-only whatever the umask.
constexpr mode_t kSecretFileMode = 0600;
constexpr mode_t kPlainFileMode = 0644;

template <typename Record>
void CreateRecordFile(const std::string& path, std::string_view shownName, const Record& record, int count,
                      mode_t mode, ConsoleOutput& console) {
  Print(console, "Creating " + std::string(shownName) + " file");
  RecordFile file = RecordFile::Create(path, mode);
  const auto bytes = Serialize(record);
  // Ten host records of 70 bytes put index 9 at byte 630 and end the file at 700, exactly the size
  // the start-up shape check demands.
  for (int i = 0; i < count; ++i) file.Write(static_cast<std::size_t>(i), bytes);
  // A failed close ends the program, so "Done" is never shown for it.
  file.Close();
  static const std::string done = Sjis("　Done");
  PrintLine(console, done);
}

}  // namespace

void CreateConfigFile(const ConfigFileNames& files, ConsoleOutput& console) {
  CreateRecordFile(files.cfg, "RUMO.CFG", DefaultConfigRecord(files.programDir), 1, kSecretFileMode, console);
}

void CreateHostFile(const ConfigFileNames& files, ConsoleOutput& console) {
  CreateRecordFile(files.hos, "RUMO.HOS", DefaultHostRecord(), kAccessPoints, kPlainFileMode, console);
}

void CreateForumFile(const ConfigFileNames& files, ConsoleOutput& console) {
  // The count is that of the service table because the two files are paired by index.
  CreateRecordFile(files.frm, "RUMO.FRM", ForumRecord{}, kServiceRecords, kPlainFileMode, console);
}

void CreateServiceFile(const ConfigFileNames& files, ConsoleOutput& console) {
  CreateRecordFile(files.sev, "RUMO.SEV", DefaultServiceRecord(), kServiceRecords, kSecretFileMode, console);
}

void CreateAptFile(const ConfigFileNames& files, ConsoleOutput& console) {
  CreateRecordFile(files.apt, "RUMO.APT", DefaultAptRecord(), kRunPatterns, kPlainFileMode, console);
}

}  // namespace rumo
