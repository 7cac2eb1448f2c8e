// The lines of the mail service at their byte columns (counted from 1): the
// arrival list's header and entries, and the head of a shown mail. Texts
// are Shift-JIS.
#pragma once

#include <cstddef>
#include <string>

#include "host/host_data.h"
#include "host/mail.h"

namespace rumo::host {

// "到着メール" with the count right-aligned in bytes 19-23.
[[nodiscard]] std::string ArrivalHeader(std::size_t count);
// The number in bytes 1-4, "***" in 6-8 for a binary mail, the mark in 16-17,
// then the date, the sender and the title.
[[nodiscard]] std::string ArrivalEntry(int number, const Mail& mail);
// "#", the number in bytes 2-9, the date's yy/mm/dd in 19-26, the time in 31-38.
[[nodiscard]] std::string MailNumberLine(int number, const Mail& mail);
// "発信者：" / "受信者：", the ID in bytes 9-16, the name from byte 23.
[[nodiscard]] std::string SenderLine(const Mail& mail);
[[nodiscard]] std::string RecipientLine(const UserRecord& owner);

}  // namespace rumo::host
