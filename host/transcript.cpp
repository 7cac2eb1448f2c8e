// Keeping and formatting the record of a call.
#include "host/transcript.h"

#include <array>
#include <cstdio>

#include "platform/utilities/sjis_text.h"

namespace rumo::host {

void Transcript::Add(Micros at, Party party, std::string text, bool lineEnd) {
  if (entries_.size() >= kMaxEntries) return;
  // The last free slot takes a closing mark instead of the entry itself, so entry 100000 reads
  // "transcript full" and everything after it is dropped by the check above.
  if (entries_.size() + 1 == kMaxEntries) {
    entries_.push_back(TranscriptEntry{at, Party::kEvent, "transcript full", true});
    return;
  }
  entries_.push_back(TranscriptEntry{at, party, std::move(text), lineEnd});
}

std::string FormatEntry(int session, const TranscriptEntry& entry) {
  const char* mark = "--";
  if (entry.party == Party::kCaller) mark = "C>";
  // "H~" marks host text whose line has not ended, such as a prompt.
  if (entry.party == Party::kHost) mark = entry.lineEnd ? "H>" : "H~";
  std::array<char, 64> head{};
  std::snprintf(head.data(), head.size(), "[%d] %10.3f %s ", session,
                static_cast<double>(entry.at) / kMicrosPerSecond, mark);
  std::string line = head.data();
  for (const char c : SjisToUtf8(entry.text)) {
    // Where char is signed, the UTF-8 bytes from 0x80 up would be negative without this cast, pass
    // the test for below 0x20 and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 7) {
      line += "<BEL>";
    } else if (byte < 0x20 || byte == 0x7f) {
      std::array<char, 8> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "<%02X>", byte);
      line += escaped.data();
    } else {
      line += c;
    }
  }
  return line;
}

}  // namespace rumo::host
