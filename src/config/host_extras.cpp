/*
 * Moves the whole table of host extras between its side file and state.hostExtras.
 */
#include "config/host_extras.h"

#include "config/record_file.h"

namespace rumo {

void LoadHostExtras(ConfigState& state) {
  std::array<HostExtraRecord, kAccessPoints> loaded{};
  if (std::optional<RecordFile> file = RecordFile::Open(state.files.hox, RecordFile::Access::kRead)) {
    for (std::size_t i = 0; i < loaded.size(); ++i) {
      const auto record = file->ReadRecord<HostExtraRecord>(i);
      if (record.version != 0) loaded[i] = record;
    }
    file->Close();
  }
  // Assigned even without a file, so values from an earlier load give way to defaults.
  state.hostExtras = loaded;
}

void WriteHostExtras(const ConfigState& state) {
  // Opened before any creation because Create truncates; an existing file is overwritten in place.
  std::optional<RecordFile> opened = RecordFile::Open(state.files.hox, RecordFile::Access::kReadWrite);
  RecordFile file = opened ? std::move(*opened) : RecordFile::Create(state.files.hox);
  for (std::size_t i = 0; i < state.hostExtras.size(); ++i) file.WriteRecord(i, state.hostExtras[i]);
  file.Close();
}

}  // namespace rumo
