// The kind table, in the order of the kind bytes.
#include "patrol/visit/service_kinds.h"

#include "patrol/readers/board_readers.h"
#include "patrol/readers/library_readers.h"
#include "patrol/readers/room_readers.h"

namespace rumo {
namespace {

// A CUG whose forum stands under the MF number has the MF variant.
void ReadCugForum(Program& program, CurrentService& current) {
  if (current.structure.MenuNumber(SubService::kForum) == kMfMenuNumber) {
    ReadMfForum(program, current);
  } else {
    ReadForum(program, current);
  }
}

constexpr std::array<ServiceKindEntry, 6> kKinds = {{
    // SIG
    {ServiceEntry::kByCode, true, {ReadForum, ReadConferenceRooms, ReadOsl, ReadSigLibrary}},
    // VAP
    {ServiceEntry::kByCode, true, {ReadForum, ReadConferenceRooms, ReadOsl, nullptr}},
    // CIRCLE
    {ServiceEntry::kCircle, false, {ReadCircleBoard, nullptr, nullptr, nullptr}},
    // CLUB
    {ServiceEntry::kClub, false, {ReadClubBoard, ReadClubLibrary, nullptr, nullptr}},
    // BBS
    {ServiceEntry::kByCode, false, {ReadBbsBoard, nullptr, nullptr, nullptr}},
    // CUG
    {ServiceEntry::kByCode, false, {ReadCugForum, ReadConferenceRooms, ReadOsl, ReadSigLibrary}},
}};

}  // namespace

const ServiceKindEntry* ServiceKindOf(std::uint8_t kind) {
  return kind < kKinds.size() ? &kKinds[kind] : nullptr;
}

}  // namespace rumo
