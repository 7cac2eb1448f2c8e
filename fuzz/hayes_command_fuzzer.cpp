// DTE bytes through the built-in modem's command reader, each completed line
// executed against settings that the lines before it may have changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/line/hayes_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rumo::HayesSettings settings = rumo::DefaultHayesSettings();
  rumo::HayesCommandReader reader;
  for (std::size_t i = 0; i < size; ++i) {
    const auto line = reader.Feed(data[i], settings);
    if (!line) continue;
    if (line->commands.size() > rumo::kCommandLineLimit) std::abort();
    const rumo::HayesReply reply = rumo::ExecuteCommandLine(settings, line->commands);
    for (const auto& info : reply.infoLines) (void)rumo::HayesInfoText(settings, info);
    (void)rumo::HayesResultText(settings, reply.result, 9600);
  }
  return 0;
}
