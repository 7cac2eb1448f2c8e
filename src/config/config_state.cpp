/*
 * Derives the configuration's file names from the program's path, finds access points by number
 * and writes the in-memory state back to disk. Both writers take their target from state.files, so
 * the names must be set before either is called.
 */
#include "config/config_state.h"

#include "config/record_file.h"

namespace rumo {

ConfigFileNames MakeConfigFileNames(const ProgramPath& program) {
  const std::string stem = program.directory + program.baseName;
  return ConfigFileNames{.programDir = program.directory,
                         .cfg = stem + ".CFG",
                         .hos = stem + ".HOS",
                         .frm = stem + ".FRM",
                         .sev = stem + ".SEV",
                         .apt = stem + ".APT",
                         .cal = stem + ".CAL",
                         .mjl = stem + ".MJL",
                         .hox = stem + ".HOX"};
}

// Access point 1 is hosts[0]; for 0 or 11 the index is out of range and at() throws.
HostRecord& AccessPoint(ConfigState& state, int n) { return state.hosts.at(static_cast<std::size_t>(n - 1)); }

const HostExtraRecord& AccessPointExtra(const ConfigState& state, int n) {
  return state.hostExtras.at(static_cast<std::size_t>(n - 1));
}

void WriteConfigRecord(const ConfigState& state) { WriteRecordAt(state.files.cfg, 0, state.config); }

void WriteHostRecords(const ConfigState& state) {
  // One open file serves all the records, with access point i + 1 at record i.
  RecordFile file = OpenRecordFile(state.files.hos, RecordFile::Access::kReadWrite);
  for (std::size_t i = 0; i < state.hosts.size(); ++i) file.WriteRecord(i, state.hosts[i]);
  file.Close();
}

}  // namespace rumo
