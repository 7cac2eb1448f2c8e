#include "cfgconv/convert_config_file.h"

#include "cfgconv/config_record_030.h"
#include "config/record_file.h"
#include "platform/sjis_text.h"

namespace rumo {

int ConvertConfigFile(const std::string& directory, ConsoleOutput& console) {
  PrintLine(console, "RUMO 0.30 -> 0.31 File Converter");
  auto input = RecordFile::Open(directory + "RUMO.CFG", RecordFile::Access::kRead);
  if (!input) {
    PrintLine(console, Sjis("カレントディレクトリに RUMO.CFG が存在しません"));
    return 0;
  }
  Print(console, "RUMO.CFG --->");
  // The new file holds the scrambled passwords: owner-only.
  RecordFile output = RecordFile::Create(directory + "RUMO031.CFG", 0600);
  const auto old = input->ReadRecord<ConfigRecord030>(0);
  output.WriteRecord(0, ConvertConfig030(old));
  output.Close();
  input->Close();
  PrintLine(console, "Done");
  return 0;
}

}  // namespace rumo
