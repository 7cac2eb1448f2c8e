// A line counts from the byte after a CR or LF; empty lines and the LF of a
// CR LF pair only start the next one. The words are told apart by their
// whole text, so that "NO CARRIER" is never taken for "NO ANSWER".
#include "platform/line/modem_results.h"

#include <algorithm>
#include <string_view>

#include "platform/utilities/control_bytes.h"

namespace rumo {
namespace {

struct WordText {
  ModemWord word;
  std::string_view text;
};

constexpr std::array<WordText, 7> kWords = {{
    {ModemWord::kOk, "OK"},
    {ModemWord::kConnect, "CONNECT"},
    {ModemWord::kBusy, "BUSY"},
    {ModemWord::kNoCarrier, "NO CARRIER"},
    {ModemWord::kNoAnswer, "NO ANSWER"},
    {ModemWord::kNoDialTone, "NO DIALTONE"},
    {ModemWord::kError, "ERROR"},
}};

bool IsLineEnd(std::uint8_t b) { return b == kCr || b == kLf; }

void EndLine(ModemResults& results) {
  using Carrier = ModemResults::Carrier;
  const std::string_view start(reinterpret_cast<const char*>(results.start.data()), results.startLength);
  switch (ModemWordOf(start)) {
    case ModemWord::kNoCarrier: results.said = Carrier::kNoCarrier; break;
    case ModemWord::kConnect: results.said = Carrier::kConnect; break;
    case ModemWord::kOk: ++results.okLines; break;
    default: break;
  }
  results.startLength = 0;
  results.pastStart = false;
}

}  // namespace

ModemWord ModemWordOf(std::string_view line) {
  for (const WordText& w : kWords) {
    if (line.starts_with(w.text)) return w.word;
  }
  return ModemWord::kNone;
}

std::string_view ModemWordText(ModemWord word) {
  for (const WordText& w : kWords) {
    if (w.word == word) return w.text;
  }
  return {};
}

void WatchResults(ModemResults& results, std::span<const std::uint8_t> bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Most bytes stand beyond the start of a long line: on to its end.
    if (results.pastStart) {
      const auto end = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), IsLineEnd);
      i = static_cast<std::size_t>(end - bytes.begin());
      if (i == bytes.size()) return;
    }
    const std::uint8_t b = bytes[i++];
    if (IsLineEnd(b)) {
      EndLine(results);
    } else if (results.startLength < results.start.size()) {
      results.start[results.startLength++] = b;
    } else {
      results.pastStart = true;
    }
  }
}

}  // namespace rumo
