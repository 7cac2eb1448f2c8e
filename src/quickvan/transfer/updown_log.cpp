// The fields of the UPDOWN.LOG line in their fixed widths.
#include "quickvan/transfer/updown_log.h"

#include <algorithm>

#include "core/log_file.h"
#include "core/log_markers.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// Builds the log line from the transfer's figures and appends it to the log. The elapsed time is
// first brought to whole seconds, which serve both the duration field and the speed. Name and
// extension are split so that each can be padded to its own column.
constexpr std::uint64_t kTicksPerSecond = 100;
constexpr std::uint64_t kSpeedLimit = 0xFFFF;

std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

}  // namespace

std::string UpDownLogLine(const DosDateAndTime& at, TransferDirection direction, Micros elapsed,
                          std::uint64_t size, std::string_view name, bool completed) {
  // A negative elapsed time counts as zero.
  const std::uint64_t ticks = static_cast<std::uint64_t>(std::max<Micros>(elapsed, 0) / kMicrosPerTick);
  // At least one second, which also keeps the speed's division from dividing by zero.
  const std::uint64_t seconds = std::max<std::uint64_t>(ticks / kTicksPerSecond, 1);
  // A line faster than 16 bits can say shows the largest value, not a wrapped one.
  const auto speed = static_cast<std::int32_t>(std::min(size * 8 / seconds, kSpeedLimit));

  // A drive colon ends the directory part too, so "A:X.TXT" gives "X.TXT".
  const std::size_t slash = name.find_last_of("/\\:");
  const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const std::size_t dot = file.rfind('.');
  const std::string_view base = dot == std::string_view::npos ? file : file.substr(0, dot);
  // The dot belongs to the extension: "A.B.C" splits into "A.B" and ".C", and "README" gets a lone
  // ".".
  const std::string_view extension = dot == std::string_view::npos ? "." : file.substr(dot);

  std::string line;
  line += ZeroPad2(at.date.year % 100).View();
  line += '.';
  line += ZeroPad2(at.date.month).View();
  line += '.';
  line += ZeroPad2(at.date.day).View();
  line += ' ';
  line += ZeroPad2(at.time.hour).View();
  line += ':';
  line += ZeroPad2(at.time.minute).View();
  line += ':';
  line += ZeroPad2(at.time.second).View();
  line += direction == TransferDirection::kUpload ? " UP[" : " DL[";
  line += ZeroPad2(static_cast<int>(seconds / 60)).View();
  line += ':';
  line += ZeroPad2(static_cast<int>(seconds % 60)).View();
  line += "] ";
  // Padding never cuts, so a base name over eight bytes pushes the later fields right.
  line += Padded(base, 8);
  line += Padded(extension, 4);
  line += " (";
  // The last digit goes behind the point: 12800 bytes in 10 seconds give 10240, shown as 1024.0,
  // and the limit 65535 shows as 6553.5.
  line += RightAlign(speed / 10, 4).View();
  line += '.';
  line += std::to_string(speed % 10);
  line += " b/s)[Quick VAN] PC-VAN";
  if (!completed) line += Sjis(kCutTransferMarker);
  return line;
}

void UpDownLog(Clock& clock, RunLedger& ledger, std::string_view logDir, TransferDirection direction,
               Micros elapsed, std::uint64_t size, std::string_view name, bool completed) {
  LogFile log(ledger);
  log.OpenAppend(std::string(logDir) + "UPDOWN.LOG");
  log.Write(UpDownLogLine(ReadDosClock(clock), direction, elapsed, size, name, completed) + "\r\n");
  log.Close();
}

}  // namespace rumo
