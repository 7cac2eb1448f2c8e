// Both logs are written in fixed columns; the name and the speed of a
// transfer are found by their brackets, since a long name pushes them right.
#include "digest/call_log_reading.h"

#include <optional>
#include <string>

#include "core/log_markers.h"
#include "digest/log_lines.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

constexpr std::size_t kWhenBytes = 17;   // "95.03.20 21:05:09"
constexpr std::size_t kStartBytes = 19;  // "1995/03/04 09:05:07"
constexpr std::size_t kDurationBytes = 8;
constexpr std::size_t kFeeBytes = 5;
constexpr std::string_view kFeeLabel = "  : PC-VAN";

// The logs are Shift-JIS, so the marker is converted before it is compared; the static does this
// once and keeps the returned reference valid.
const std::string& CutMarker() {
  static const std::string marker = Sjis(kCutTransferMarker);
  return marker;
}

const std::string& CapMarker() {
  static const std::string marker = Sjis(kFeeCapMarker);
  return marker;
}

// Drops each 0x20 byte, inner ones too: "DATA    .BIN" becomes "DATA.BIN". No second byte of a
// Shift-JIS character is 0x20, so full-width names stay intact.
std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// Reads the fixed front by position and the rest by brackets. In "95.03.20 21:05:09 DL[00:10] DATA
// .BIN (1024.0 b/s)[Quick VAN] PC-VAN" the duration starts at byte 21, "] " is at 26, " (" at 40
// and ")[" at 52, which gives a duration of 5 bytes, a name field of 12 and a speed of 10.
std::optional<DigestTransfer> ReadTransfer(std::string_view line) {
  if (line.size() < kWhenBytes + 4 || line[kWhenBytes] != ' ') return std::nullopt;
  const std::string_view direction = line.substr(kWhenBytes + 1, 3);
  if (direction != "DL[" && direction != "UP[") return std::nullopt;
  const std::size_t close = line.find("] ", kWhenBytes + 4);
  // Searched from the right, so that a " (" inside the name is not taken for the start of the
  // speed.
  const std::size_t speed = line.rfind(" (");
  const std::size_t speedEnd = line.rfind(")[");
  if (close == std::string_view::npos || speed == std::string_view::npos ||
      speedEnd == std::string_view::npos || speed < close || speedEnd < speed) {
    return std::nullopt;
  }
  DigestTransfer t;
  t.when = line.substr(0, kWhenBytes);
  t.download = direction == "DL[";
  t.duration = line.substr(kWhenBytes + 4, close - kWhenBytes - 4);
  // The name padded to 8 and the extension to 4; "." alone for none.
  t.name = WithoutBlanks(line.substr(close + 2, speed - close - 2));
  if (t.name.ends_with('.')) t.name.pop_back();
  t.speed = TrimBlanks(line.substr(speed + 2, speedEnd - speed - 2));
  t.completed = !line.ends_with(CutMarker());
  return t;
}

// The fee starts at 19 + 1 + 8 + 1 = byte 29 and the label at 34, so a line needs at least 44
// bytes. Only the blank after the start and the label are checked; the fields themselves are taken
// as they stand.
std::optional<DigestCall> ReadCall(std::string_view line) {
  const std::size_t feeAt = kStartBytes + 1 + kDurationBytes + 1;
  if (line.size() < feeAt + kFeeBytes + kFeeLabel.size() || line[kStartBytes] != ' ' ||
      line.substr(feeAt + kFeeBytes, kFeeLabel.size()) != kFeeLabel) {
    return std::nullopt;
  }
  std::string_view speed = line.substr(feeAt + kFeeBytes + kFeeLabel.size());
  // The marker follows the speed field directly and has to come off before the trim, or it would
  // become part of the speed.
  const bool capped = speed.ends_with(CapMarker());
  if (capped) speed.remove_suffix(CapMarker().size());
  return DigestCall{.start = std::string(line.substr(0, kStartBytes)),
                    .duration = std::string(line.substr(kStartBytes + 1, kDurationBytes)),
                    .fee = std::string(TrimBlanks(line.substr(feeAt, kFeeBytes))),
                    .speed = std::string(TrimBlanks(speed)),
                    .capped = capped,
                    .line = {}};
}

// One record a line, blank lines left out; a line that does not read is
// kept whole in the record's `line`.
template <typename Record>
std::vector<Record> ReadEachLine(std::string_view bytes, std::optional<Record> (*read)(std::string_view)) {
  std::vector<Record> records;
  for (const std::string_view line : LogLines(bytes)) {
    if (TrimBlanks(line).empty()) continue;
    std::optional<Record> record = read(line);
    // A line that fails gets a fresh record with only `line` set. Its other fields keep their
    // defaults, a transfer's `completed` being true, so a non-empty `line` is what tells it apart.
    if (!record) {
      record.emplace();
      record->line = line;
    }
    records.push_back(std::move(*record));
  }
  return records;
}

}  // namespace

std::vector<DigestTransfer> ReadUpDownLog(std::string_view bytes) {
  return ReadEachLine(bytes, &ReadTransfer);
}

std::vector<DigestCall> ReadTelfeeLog(std::string_view bytes) { return ReadEachLine(bytes, &ReadCall); }

}  // namespace rumo
