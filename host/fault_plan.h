// Faults a session plays on demand: a dropped line or a silent host at a
// named point of the dialogue or after a number of lines, prompts sent in
// pieces, a slow line, and a fault in a file transfer.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/host_clock.h"
#include "host/transfer_fault.h"

namespace rumo::host {

// The named points of the dialogue; each is reached just before the host
// sends the text it names.
inline constexpr std::array<std::string_view, 14> kFaultPoints = {
    "banner",    "user_id",        "password", "refusal", "profile",      "news",      "notices",
    "main_menu", "command_prompt", "page",     "goodbye", "service_menu", "downloads", "download_start",
};

[[nodiscard]] bool IsFaultPoint(std::string_view name);

struct FaultPlan {
  std::string dropAt;      // a fault point; empty for none
  int dropAfterLines = 0;  // lines the host has sent, echoes included; 0 for none
  std::string silentAt;    // from here on the host sends nothing and ignores input
  int silentAfterLines = 0;
  int promptPieces = 0;    // 2 or more: every prompt goes out in this many pieces
  Micros pieceGap = 0;     // the pause between two pieces of a prompt
  int bytesPerSecond = 0;  // 0: as fast as the connection takes the bytes
  TransferFault transferFault = TransferFault::kNone;
  int transferFaultBlock = kDefaultFaultBlock;
  // A user's plan plays on that ID's first so many calls only; 0 for every call.
  int calls = 0;

  // Every field that other sets replaces the field of this plan.
  void Override(const FaultPlan& other);
};

}  // namespace rumo::host
