// Fields are padded to their columns and never cut: a longer ID or number
// only moves what follows, as the reader takes the columns it knows.
#include "host/mail_lines.h"

#include <string_view>

#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Builds the fixed-column text of the arrival list and of a shown mail's head. Padded and
// RightAligned fill a field to its width, and the public functions join such fields with runs of
// blanks, so each width decides where the fields behind it start. Labels and marks go through Sjis
// before they are joined, because the columns count Shift-JIS bytes.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string RightAligned(std::size_t number, std::size_t width) {
  std::string text = std::to_string(number);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string_view MarkText(MailMark mark) {
  switch (mark) {
    case MailMark::kUnread: return "未";
    case MailMark::kForwarded: return "転";
    case MailMark::kRead: return "済";
  }
  return "済";
}

std::string PartyLine(std::string_view label, const std::string& id, const std::string& name) {
  // An eight-byte label, the ID padded to 8 and six blanks put the name at byte 8 + 8 + 6 + 1 =
  // 23.
  return Sjis(label) + Padded(id, 8) + std::string(6, ' ') + name;
}

}  // namespace

std::string ArrivalHeader(std::size_t count) {
  return Padded(Sjis("到着メール"), 18) + RightAligned(count, 5) + Sjis("通");
}

std::string ArrivalEntry(int number, const Mail& mail) {
  // Four bytes of number, a blank, three for the flag and seven blanks make 15, so the two-byte
  // mark starts at 16.
  return RightAligned(static_cast<std::size_t>(number), 4) + " " + (mail.attachment ? "***" : "   ") +
         std::string(7, ' ') + Sjis(MarkText(mail.mark)) + " " + mail.date + " " + Padded(mail.senderId, 8) +
         " " + mail.title;
}

std::string MailNumberLine(int number, const Mail& mail) {
  std::string line = "#";
  line += RightAligned(static_cast<std::size_t>(number), 8);
  line.append(9, ' ');
  line += mail.date;
  line.append(4, ' ');
  line += mail.time;
  return line;
}

std::string SenderLine(const Mail& mail) { return PartyLine("発信者：", mail.senderId, mail.senderName); }

std::string RecipientLine(const UserRecord& owner) { return PartyLine("受信者：", owner.id, owner.name); }

}  // namespace rumo::host
