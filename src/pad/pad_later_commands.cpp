#include "pad/pad_later_commands.h"

#include "pad/pad_block.h"

namespace rumo {

// Not carried out yet: the block is read and nothing is sent.
void ProfSetCommand(PadRun& run, std::string_view /*line*/) {
  SkipBlock(run, PadCommandOf(PadCommandId::kProfSet));
}

// Not carried out yet: the block is read and nothing is sent.
void ProfCommand(PadRun& run, std::string_view /*line*/) {
  SkipBlock(run, PadCommandOf(PadCommandId::kProf));
}

// Not carried out yet: the block is read and nothing is sent.
void DownloadCommand(PadRun& run, std::string_view /*line*/) {
  SkipBlock(run, PadCommandOf(PadCommandId::kDownload));
}

}  // namespace rumo
