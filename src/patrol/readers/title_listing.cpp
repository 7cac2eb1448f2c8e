// The listing is read line by line while the host sends it; a prompt is the
// end of a page.
#include "patrol/readers/title_listing.h"

#include <algorithm>

#include "dialogue/host_texts.h"
#include "dialogue/send_command.h"
#include "patrol/readers/reader_steps.h"
#include "patrol/service/prompt_lines.h"
#include "platform/utilities/string_match.h"

namespace rumo {

std::optional<std::uint16_t> TitleNumber(std::string_view line) {
  const std::optional<std::uint16_t> number = ListingNumber(line);
  if (!number || *number == 0) return std::nullopt;
  return number;
}

void ContinueTitleListing(Program& program, std::uint16_t& pointer, TitleContinuation next,
                          std::uint16_t newest) {
  for (;;) {
    const std::uint16_t before = pointer;
    bool ended = false;
    const auto eachLine = [&](std::string_view line) -> std::optional<WaitEnd> {
      const std::optional<std::uint16_t> n = TitleNumber(line);
      // With the pointer at 100 and newest at 120, lines numbered 101, 950 and 90 leave it at 101:
      // too high is ignored, lower never takes it back.
      if (n && *n <= newest) pointer = std::max(pointer, *n);
      // Only noted here, so that the wait still runs on to the prompt.
      if (StartsWith(line, HostText().commandErrorLong)) ended = true;
      return std::nullopt;
    };
    // A page that moved nothing must end the loop, or the same "TL" would be sent again and again.
    if (WaitPromptLines(program, eachLine) != WaitEnd::kMatched || ended || pointer == before) return;
    // Otherwise an empty command asks for the next page.
    const String255 more =
        next == TitleContinuation::kFromPointer ? NumberedCommand("TL", pointer + 1U) : String255();
    if (SendCommand(program, more) != WaitEnd::kMatched) return;
  }
}

}  // namespace rumo
