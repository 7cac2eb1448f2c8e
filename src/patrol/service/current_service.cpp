// The current service's records and structure, read and written whole.
#include "patrol/service/current_service.h"

#include <string>

#include "config/record_file.h"
#include "core/rts_hold.h"
#include "patrol/structure/structure_file.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/fatal_error.h"

namespace rumo {

void LoadCurrentService(Program& program, CurrentService& current, int recordNumber) {
  // Tested before the cast below, which would turn -1 into a huge record index.
  if (recordNumber < 0 || recordNumber >= kServiceRecords) InternalError("service record out of range");
  const ConfigFileNames& files = program.config.files;
  const auto n = static_cast<std::size_t>(recordNumber);
  current.recordNumber = recordNumber;
  current.forum = ReadRecordAt<ForumRecord>(files.frm, n);
  current.service = ReadRecordAt<ServiceRecord>(files.sev, n);
  // Drops the previous service's menu numbers, which would otherwise lead into the wrong
  // sub-services until LoadServiceStructure is called.
  current.structure = ServiceStructure();
}

void StoreCurrentService(Program& program, const CurrentService& current) {
  const ConfigFileNames& files = program.config.files;
  const auto n = static_cast<std::size_t>(current.recordNumber);
  // Lives to the end of the function, so it spans both writes.
  const RtsHold hold(program.machine.line);
  WriteRecordAt(files.frm, n, current.forum);
  WriteRecordAt(files.sev, n, current.service);
}

// The log is flushed before the records are written: a break between the two then leaves old
// pointers and a repeated reading, where the other order could leave pointers past lines that were
// never written.
void StoreProgress(Program& program, const CurrentService& current) {
  LogFile& log = program.logs.service;
  if (log.Failed()) return;
  {
    // The braces end this hold before StoreCurrentService takes its own.
    const RtsHold hold(program.machine.line);
    log.Flush();
  }
  StoreCurrentService(program, current);
}

std::string ServiceStructurePath(const Program& program, const CurrentService& current) {
  return StructureFilePath(program.config.config.wallDir.View(), current.service.code.View());
}

void LoadServiceStructure(Program& program, CurrentService& current) {
  std::optional<ServiceStructure> loaded = LoadStructureFile(ServiceStructurePath(program, current));
  if (!loaded) program.machine.console.Put(kBel);
  current.structure = loaded.value_or(ServiceStructure());
}

}  // namespace rumo
