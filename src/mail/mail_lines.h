// The host's mail lines as the reader takes them apart, by byte columns
// counted from 1: the arrival list's header and entries, a mail's "#" line,
// its sender, title and attachment lines; and the MAIL log's header for a
// received mail. A line shorter than a column reads as blanks there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mail/mail_identity.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// The decimal value of the bytes from..to with blanks removed; nothing when
// they hold no digits or anything else, or the value passes 65535.
[[nodiscard]] std::optional<std::uint16_t> ColumnNumber(std::string_view line, std::size_t from,
                                                        std::size_t to);

enum class ListMark : std::uint8_t { kOther, kUnread, kForwarded, kRead };

struct ArrivalEntry {
  std::optional<std::uint16_t> number;  // bytes 1-4; only a non-zero one makes an entry
  bool binary = false;                  // "***" in bytes 6-8
  ListMark mark = ListMark::kOther;     // bytes 16-17
  // The date in bytes 19-26, the sender's ID in 28-35, the title from 37;
  // binary as above.
  MailIdentity identity;
};
[[nodiscard]] ArrivalEntry ReadArrivalEntry(std::string_view line);

// The count of a line beginning "到着メール" (bytes 19-23); nothing for another line.
[[nodiscard]] std::optional<std::uint16_t> ArrivalCount(std::string_view line);

// What the MAIL log's header takes from a mail's "#" line and sender line.
struct MailHead {
  String255 senderId;      // bytes 9-16 of the sender line
  String255 senderName;    // from byte 23 to the line end
  std::uint16_t year = 0;  // two digits of the "#" line, bytes 19-20
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  String255 time;  // bytes 31-38
};
[[nodiscard]] MailHead ReadMailHead(std::string_view numberLine, std::string_view senderLine);

// The mail a shown "#" line (date in bytes 19-26), sender line (ID in bytes
// 9-16) and title line ("件名　：" and the title) stand for; binary when it
// showed an attachment line.
[[nodiscard]] MailIdentity ShownMailIdentity(std::string_view numberLine, std::string_view senderLine,
                                             std::string_view titleLine, bool binary);
// A shown mail's title line: "件名　：".
[[nodiscard]] bool IsTitleLine(std::string_view line);
// A binary mail's line naming its file: "添付　：".
[[nodiscard]] bool IsAttachmentLine(std::string_view line);

// "---/ " ID " " name (16 wide, longer whole) " /-----/ 19" year " 年 " mm
// " 月 " dd " 日 (" weekday ")  " time, CR LF.
[[nodiscard]] std::string ReceivedMailHeader(const MailHead& head);

}  // namespace rumo
