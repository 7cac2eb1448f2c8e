// The configuration held in memory for the whole run: the ConfigRecord, the
// ten access points with their extra settings, and the names of the five
// record files and of the access points' side file.
#pragma once

#include <array>
#include <string>

#include "config/config_record.h"
#include "config/host_extra_record.h"
#include "config/host_record.h"
#include "platform/utilities/program_path.h"

namespace rumo {

struct ConfigFileNames {
  std::string programDir;  // ends in "/"
  std::string cfg, hos, frm, sev, apt;
  std::string cal;  // the call journal; empty: none kept
  std::string mjl;  // the mail journal; empty: none kept
  std::string hox;  // the access points' side file
};

// The five names, the journals' and the side file's: program directory +
// base name + ".CFG" and so on.
ConfigFileNames MakeConfigFileNames(const ProgramPath& program);

struct ConfigState {
  ConfigFileNames files;
  ConfigRecord config;
  std::array<HostRecord, kAccessPoints> hosts;  // access points 1..10
  std::array<HostExtraRecord, kAccessPoints> hostExtras{};
  int configFilesCreated = 0;  // 5 means a first run
};

// Access point n, 1..10.
HostRecord& AccessPoint(ConfigState& state, int n);
[[nodiscard]] const HostExtraRecord& AccessPointExtra(const ConfigState& state, int n);

// Rewrites record 0 of RUMO.CFG from memory.
void WriteConfigRecord(const ConfigState& state);
// Rewrites all ten records of RUMO.HOS from memory.
void WriteHostRecords(const ConfigState& state);

}  // namespace rumo
