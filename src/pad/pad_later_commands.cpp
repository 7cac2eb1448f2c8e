#include "pad/pad_later_commands.h"

#include "pad/pad_block.h"

namespace rumo {

// Not carried out yet: the block is read and nothing is sent.
void TmailCommand(PadRun& run, std::string_view /*line*/) {
  SkipBlock(run, PadCommandOf(PadCommandId::kTmail));
}

// Not carried out yet: the block is read and nothing is sent.
void BmailCommand(PadRun& run, std::string_view /*line*/) {
  SkipBlock(run, PadCommandOf(PadCommandId::kBmail));
}

}  // namespace rumo
