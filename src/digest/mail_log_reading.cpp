/*
 * Turns the MAIL log into mails in one pass over its lines. A header line opens a new mail, and
 * the lines after it go to the last mail in the list until the next header comes. The fields stay
 * in the log's Shift-JIS.
 */
#include "digest/mail_log_reading.h"

#include <optional>

#include "digest/log_lines.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

constexpr std::string_view kHeader = "---/ ";
constexpr std::string_view kSent = "---/ Sent mail /";
constexpr std::string_view kReceivedMark = " /-----/ ";
constexpr std::string_view kDateMark = "-/ ";
constexpr std::string_view kTo = "To:";
constexpr std::string_view kSubject = "SUB:";

std::string_view AfterColon(std::string_view line) {
  // The log is Shift-JIS, so the mark is converted once and then searched for in that form.
  static const std::string colon = Sjis("：");
  const std::size_t at = line.find(colon);
  return at == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(at + colon.size()));
}

// A header line as the start of its mail; nothing for a line that is none.
std::optional<DigestMail> MailOfHeader(std::string_view line) {
  if (!line.starts_with(kHeader)) return std::nullopt;
  DigestMail mail;
  // Must be tested before the received form, since kSent begins with kHeader as well.
  if (line.starts_with(kSent)) {
    mail.sent = true;
    // Starting after kSent matters: the "---/ " at the line's start contains "-/ " itself.
    const std::size_t date = line.find(kDateMark, kSent.size());
    if (date != std::string_view::npos) mail.entry.date = TrimBlanks(line.substr(date + kDateMark.size()));
    return mail;
  }
  const std::size_t mark = line.find(kReceivedMark, kHeader.size());
  // Without the mark the line is no header and stays as text of the mail before it.
  if (mark == std::string_view::npos) return std::nullopt;
  mail.entry.sender = TrimBlanks(line.substr(kHeader.size(), mark - kHeader.size()));
  mail.entry.date = TrimBlanks(line.substr(mark + kReceivedMark.size()));
  return mail;
}

// One line under the header: the fields it gives, and whether it is shown.
void TakeLine(DigestMail& mail, std::string_view line) {
  static const std::string subject = Sjis("件名");
  DigestEntry& e = mail.entry;
  if (mail.sent) {
    // The first match wins, and "To:" stays in the field to tell a recipient from a sender. Both
    // lines are also kept in the text below.
    if (e.sender.empty() && line.starts_with(kTo)) e.sender = TrimBlanks(line);
    if (e.title.empty() && line.starts_with(kSubject)) e.title = TrimBlanks(line.substr(kSubject.size()));
  } else {
    // The "#" line repeats the number and date of the header.
    const bool numberLine = line.starts_with('#') && e.lines.empty() && e.title.empty();
    if (numberLine) return;
    if (e.title.empty() && line.starts_with(subject)) e.title = AfterColon(line);
  }
  e.lines.emplace_back(line);
}

}  // namespace

std::vector<DigestMail> ReadMailLog(std::string_view bytes) {
  std::vector<DigestMail> mails;
  for (const std::string_view line : LogLines(bytes)) {
    if (std::optional<DigestMail> mail = MailOfHeader(line)) {
      mails.push_back(std::move(*mail));
      continue;
    }
    if (mails.empty()) {
      // Blank lines ahead of the first header must not open a mail of their own.
      if (TrimBlanks(line).empty()) continue;
      mails.emplace_back();
    }
    TakeLine(mails.back(), line);
  }
  // Done last, as only now is it known which blank lines end a mail.
  for (DigestMail& mail : mails) TrimBlankLines(mail.entry.lines);
  return mails;
}

}  // namespace rumo
