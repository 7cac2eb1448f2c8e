// The patrol's record files for tests: RUMO.SEV, RUMO.FRM and RUMO.APT in a
// temp directory with their default records, services and patterns written
// into them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "config/apt_record.h"
#include "config/forum_record.h"
#include "config/record_file.h"
#include "config/service_record.h"
#include "core/program.h"
#include "temp_dir.h"

namespace rumo {

inline void CreatePatrolFiles(Program& program, const test::TempDir& dir) {
  ConfigFileNames& files = program.config.files;
  files.sev = dir.File("RUMO.SEV");
  files.frm = dir.File("RUMO.FRM");
  files.apt = dir.File("RUMO.APT");
  RecordFile sev = RecordFile::Create(files.sev);
  RecordFile frm = RecordFile::Create(files.frm);
  for (std::size_t n = 0; n < kServiceRecords; ++n) {
    sev.WriteRecord(n, DefaultServiceRecord());
    frm.WriteRecord(n, ForumRecord());
  }
  RecordFile apt = RecordFile::Create(files.apt);
  for (std::size_t n = 0; n < kRunPatterns; ++n) apt.WriteRecord(n, DefaultAptRecord());
}

// Service record n with its code and kind, and a pointer set, so that the
// visit does not ask whether to read the latest messages.
inline void AddService(const Program& program, int n, std::string_view code, std::uint8_t kind) {
  ServiceRecord service = DefaultServiceRecord();
  service.code = code;
  service.kind = kind;
  WriteRecordAt(program.config.files.sev, static_cast<std::size_t>(n), service);
  ForumRecord forum;
  forum.boardPointer = 1;
  WriteRecordAt(program.config.files.frm, static_cast<std::size_t>(n), forum);
}

// A pattern of {slot, step} pairs.
inline AptRecord Pattern(std::initializer_list<std::pair<int, int>> steps, std::string_view name = "") {
  AptRecord pattern = DefaultAptRecord();
  if (!name.empty()) pattern.name = name;
  for (const auto& [slot, step] : steps)
    pattern.position[static_cast<std::size_t>(slot - 1)] = static_cast<std::uint8_t>(step);
  return pattern;
}

// Run pattern k (1..20) in RUMO.APT.
inline void StorePattern(const Program& program, int k, const AptRecord& pattern) {
  WriteRecordAt(program.config.files.apt, static_cast<std::size_t>(k - 1), pattern);
}

// Pattern 1 over the demo world: billing, then the SIG PCSOFT, the VAP
// TETSUDO and the BBS DENGON (service records 1 to 3), one a step.
inline void StoreDemoPatrol(const Program& program) {
  AddService(program, 1, "PCSOFT", kSig);
  AddService(program, 2, "TETSUDO", kVap);
  AddService(program, 3, "DENGON", kBbs);
  StorePattern(program, 1,
               Pattern({{kBillSlot, 1},
                        {kFirstServiceSlot + 1, 2},
                        {kFirstServiceSlot + 2, 3},
                        {kFirstServiceSlot + 3, 4}}));
}

}  // namespace rumo
