// A format 0.30 RUMO.CFG as a disk may hold it, converted by cfgconv's
// reader into RUMO031.CFG, which must then load as a format 0.31 record.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "cfgconv/config_record_030.h"
#include "cfgconv/convert_config_file.h"
#include "config/config_record.h"
#include "config/record_file.h"
#include "platform/utilities/console_output.h"
#include "temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const rumo::test::TempDir dir;
  // Zero-filled to the record's size: a short file is a disk read error that
  // ends the program, which is not what this target looks for.
  std::array<std::uint8_t, rumo::ConfigRecord030::kSize> stored{};
  std::copy_n(data, std::min(size, stored.size()), stored.begin());
  {
    std::ofstream out(dir.File("RUMO.CFG"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
  }
  rumo::CapturedConsole console;
  if (rumo::ConvertConfigFile(dir.Dir(), console) != 0) std::abort();
  (void)rumo::ReadRecordAt<rumo::ConfigRecord>(dir.File("RUMO031.CFG"), 0);
  return 0;
}
