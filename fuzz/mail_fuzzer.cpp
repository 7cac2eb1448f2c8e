// Bytes as the host's mail lines, as an address list and as a mail body's
// text file: every column read stays inside its line, the received mail's
// log header is built whole, the list keeps to its 49 entries of bounded
// fields, and a UTF-8 body's lines become whole Shift-JIS characters.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mail/address_list.h"
#include "mail/mail_body.h"
#include "mail/mail_lines.h"
#include "pad/script/pad_line_reader.h"
#include "platform/utilities/sjis_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at <= input.size();) {
    const std::size_t end = std::min(input.find('\n', at), input.size());
    lines.push_back(input.substr(at, end - at));
    at = end + 1;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    static_cast<void>(rumo::ReadArrivalEntry(lines[i]));
    static_cast<void>(rumo::ArrivalCount(lines[i]));
    const std::string_view sender = i + 1 < lines.size() ? lines[i + 1] : std::string_view{};
    static_cast<void>(rumo::ReceivedMailHeader(rumo::ReadMailHead(lines[i], sender)));
  }

  rumo::PadBytes bytes{std::span(data, size)};
  auto read = [&](std::span<std::uint8_t> room) { return bytes.Read(room); };
  rumo::PadLineReader reader(read);
  const rumo::AddressList list = rumo::ReadAddressLines(reader);
  if (list.entries.size() + static_cast<std::size_t>(list.badLines) > rumo::kAddressListLines) std::abort();

  // The bytes as a mail body's text file: each line as the host gets it.
  rumo::PadBytes body{std::span(data, size)};
  auto readBody = [&](std::span<std::uint8_t> room) { return body.Read(room); };
  const rumo::BodyCheck check = rumo::CheckMailBody(readBody);
  rumo::PadBytes again{std::span(data, size)};
  auto readAgain = [&](std::span<std::uint8_t> room) { return again.Read(room); };
  rumo::PadLineReader bodyLines(readAgain);
  for (bool first = true; !bodyLines.AtEnd(); first = false) {
    const rumo::String255 line =
        rumo::BodyLine(bodyLines.ReadText(rumo::kBodyLineBytes), check.coding, first);
    const bool whole = rumo::SjisToUtf8(line.View()).find("\xEF\xBF\xBD") == std::string::npos;
    if (check.coding == rumo::BodyCoding::kUtf8 && check.unconvertibleLine == 0 && !whole) std::abort();
  }
  return 0;
}
