#include "cfgconv/convert_config_file.h"

#include <sys/stat.h>

#include "cfgconv/config_record_030.h"
#include "config/record_file.h"
#include "platform/utilities/replace_file.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {

int ConvertConfigFile(const std::string& directory, ConsoleOutput& console) {
  PrintLine(console, "RUMO 0.30 -> 0.31 File Converter");
  const std::string inputPath = directory + "RUMO.CFG";
  auto input = RecordFile::Open(inputPath, RecordFile::Access::kRead);
  if (!input) {
    PrintLine(console, Sjis("カレントディレクトリに RUMO.CFG が存在しません"));
    return 0;
  }
  // Read as 0.30, a file of the new format would come out garbled.
  struct stat status {};
  if (::stat(inputPath.c_str(), &status) == 0 && status.st_size == static_cast<off_t>(ConfigRecord::kSize)) {
    PrintLine(console, Sjis("RUMO.CFG はすでに 0.31 の形式です。変換しません"));
    return 1;
  }
  Print(console, "RUMO.CFG --->");
  const auto old = input->ReadRecord<ConfigRecord030>(0);
  input->Close();
  // The new file holds the scrambled passwords: owner-only.
  ReplaceFile(directory + "RUMO031.CFG", Serialize(ConvertConfig030(old)));
  PrintLine(console, "Done");
  return 0;
}

}  // namespace rumo
