// Host bytes through the DOS console: every control code and escape sequence
// must keep the cursor, the scroll region and every cell write on the screen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/screen/console.h"
#include "platform/screen/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rumo::Screen screen;
  rumo::Console console(screen);
  console.Write(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
