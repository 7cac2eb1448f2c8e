// Text as vanhost's data file may hold it: it loads, or it is refused with a
// DataFileError; nothing else may come out of the reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/host_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)rumo::host::ParseHostData(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const rumo::host::DataFileError&) {
  }
  return 0;
}
