/*
 * Turns a finished digest into the numbers and room list of a run report. The room list is cleared
 * and each counter zeroed before counting, so earlier counts do not add up with these. Host text
 * is converted to UTF-8 on its way into the report.
 */
#include "digest/run_tally.h"

#include <string>

#include "digest/room_names.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// The place is empty for a text area without a room number, and then the name gets no leading
// blank.
std::string RoomText(const DigestRoom& room) {
  std::string text = RoomPlace(room);
  if (!room.name.empty()) text += (text.empty() ? "" : " ") + SjisToPlainUtf8(room.name);
  return text;
}

}  // namespace

void TallyDigest(const Digest& digest, RunReport& report) {
  report.rooms.clear();
  for (const DigestService& service : digest.services) {
    for (const DigestRoom& room : service.rooms) {
      // A service that stands for a file has no real room, so its room text stays empty.
      report.rooms.push_back({.service = SjisToPlainUtf8(service.code),
                              .room = service.file ? std::string() : RoomText(room),
                              .entries = static_cast<int>(room.entries.size()),
                              .titlesOnly = room.titlesOnly});
    }
  }
  report.mailsRead = 0;
  report.mailsSent = 0;
  for (const DigestMail& mail : digest.mails) ++(mail.sent ? report.mailsSent : report.mailsRead);
  report.downloads = 0;
  report.uploads = 0;
  report.transfersCut = 0;
  for (const DigestTransfer& t : digest.transfers) {
    if (t.name.empty()) continue;  // a line that does not read is no transfer of this run's
    // A cut transfer counts only in transfersCut, not among the downloads or uploads.
    if (!t.completed) {
      ++report.transfersCut;
      report.NoteFailure(std::string(t.download ? "download" : "upload") + " of " + SjisToPlainUtf8(t.name) +
                         " cut short");
    } else {
      ++(t.download ? report.downloads : report.uploads);
    }
  }
}

}  // namespace rumo
