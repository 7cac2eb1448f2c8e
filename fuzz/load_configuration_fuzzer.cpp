// RUMO.CFG and RUMO.HOS as a disk may hold them, loaded at start-up. The five
// working directories are kept inside the fuzzer's own directory, so that
// the writability test never touches the rest of the file system.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>

#include "config/config_record.h"
#include "config/host_record.h"
#include "config/load_configuration.h"
#include "config/record_codec.h"
#include "platform/screen/console.h"
#include "platform/screen/screen.h"
#include "temp_dir.h"

namespace {

constexpr std::size_t kHostFileSize = rumo::HostRecord::kSize * rumo::kAccessPoints;

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Zero-filled to size: a short file is a disk read error that ends the
// program, which is not what this target looks for.
template <std::size_t N>
std::array<std::uint8_t, N> Padded(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, N> out{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), N), out.begin());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const rumo::test::TempDir dir;
  if (size < 1) return 0;
  // The first byte: which directories exist (bits 0..4) and the clock type (bit 5).
  const std::uint8_t flags = data[0];
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  const std::span<const std::uint8_t> cfgBytes = rest.first(std::min(rest.size(), rumo::ConfigRecord::kSize));
  const std::span<const std::uint8_t> hosBytes = rest.subspan(cfgBytes.size());

  auto config = rumo::Deserialize<rumo::ConfigRecord>(Padded<rumo::ConfigRecord::kSize>(cfgBytes));
  int bit = 0;
  for (auto* field : {&config.logDir, &config.downDir, &config.upDir, &config.telDir, &config.wallDir}) {
    *field = ((flags >> bit) & 1) != 0 ? dir.Dir() : dir.File("missing/");
    ++bit;
  }
  WriteFile(dir.File("RUMO.CFG"), rumo::Serialize(config));
  WriteFile(dir.File("RUMO.HOS"), Padded<kHostFileSize>(hosBytes));

  rumo::ConfigState state;
  const rumo::ProgramPath program{.directory = dir.Dir(), .baseName = "RUMO"};
  const rumo::MachineSettings machine{.clockType = (flags & 0x20) != 0 ? 8 : 5};
  rumo::Screen screen;
  rumo::Console console(screen);
  rumo::LoadConfiguration(state, program, machine, console);
  return 0;
}
