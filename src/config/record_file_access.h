// Record-at-a-time access to an existing record file (see record_file.h).
#pragma once

namespace rumo {

template <typename Record>
Record ReadRecordAt(const std::string& path, std::size_t index) {
  RecordFile file = OpenRecordFile(path, RecordFile::Access::kRead);
  Record record = file.ReadRecord<Record>(index);
  file.Close();
  return record;
}

template <typename Record>
void WriteRecordAt(const std::string& path, std::size_t index, const Record& record) {
  RecordFile file = OpenRecordFile(path, RecordFile::Access::kReadWrite);
  file.WriteRecord(index, record);
  file.Close();
}

}  // namespace rumo
