// What the transfer menu works with: the program's own Quick VAN routines
// and the directories the selector lists, handed in so that tests put fakes
// in their place.
#pragma once

#include <string>

#include "core/program.h"
#include "widgets/directory_source.h"

namespace rumo {

// The program's own Quick VAN routines; each shows its progress, writes its
// UPDOWN.LOG line and gives the screen back as it found it.
struct TransferProtocol {
  void (*send)(Program& program, const std::string& path) = nullptr;
  void (*receive)(Program& program) = nullptr;
};

struct TransferTools {
  TransferProtocol protocol;
  const DirectorySource* directories = nullptr;
};

// The program's: its own Quick VAN routines and the host's directories.
[[nodiscard]] TransferTools ProgramTransferTools();

}  // namespace rumo
