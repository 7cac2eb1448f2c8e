// Building and recognising the SOH blocks.
#include "quickvan/protocol/soh_block.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/utilities/sjis_chars.h"
#include "quickvan/protocol/checksum.h"
#include "quickvan/protocol/window_digits.h"

namespace rumo {
namespace {

// Builds the sender's fixed-size frames and reads them back. Control and data frames share one
// layout, SOH, two header bytes, a 128-byte body and a final checksum, but only in control frames
// does the sum cover the header. ClassifySohBlock has to accept a frame first: SinitWindow and
// ParseVfile test neither type nor checksum and read at fixed offsets.
constexpr std::size_t kBodyStart = 3;
constexpr std::size_t kChecksumAt = kSohBlockSize - 1;
constexpr std::size_t kMaxSentName = 12;
constexpr std::size_t kMaxTakenName = 15;
constexpr std::size_t kMaxSizeDigits = 10;

using Frame = std::array<std::uint8_t, kSohBlockSize>;

std::string ToString(const Frame& frame) { return {frame.begin(), frame.end()}; }

// A control block of type and body (at most 128 bytes, the rest NUL).
std::string ControlBlock(char type, std::string_view body) {
  Frame frame{};
  frame[0] = kSoh;
  frame[1] = 0;
  frame[2] = static_cast<std::uint8_t>(type);
  std::copy_n(body.begin(), std::min(body.size(), kRecordSize), frame.begin() + kBodyStart);
  frame[kChecksumAt] = Sum8(std::span(frame).first(kChecksumAt));
  return ToString(frame);
}

// Fills from the right, so Digits(7, 2) gives "07" and a value too wide for width loses its
// leading digits.
std::string Digits(int value, int width) {
  std::string text(static_cast<std::size_t>(width), '0');
  for (int i = width - 1; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return text;
}

}  // namespace

SohKind ClassifySohBlock(SohFrame frame) {
  if (frame[0] != kSoh) return SohKind::kInvalid;
  if (frame[1] == 0 && frame[2] >= '0' && frame[2] <= '2') {
    if (Sum8(frame.first(kChecksumAt)) != frame[kChecksumAt]) return SohKind::kInvalid;
    // Indexed by the type digit, so the order here has to follow '0', '1', '2'.
    static constexpr std::array<SohKind, 3> kTypes = {SohKind::kSinit, SohKind::kVfile, SohKind::kVenq};
    return kTypes[frame[2] - '0'];
  }
  // The data sum leaves out the header, so this complement is what guards the block number: 5 must
  // come with 0xFA.
  if (frame[2] != static_cast<std::uint8_t>(frame[1] ^ 0xFF)) return SohKind::kInvalid;
  if (Sum8(DataRecord(frame)) != frame[kChecksumAt]) return SohKind::kInvalid;
  return SohKind::kData;
}

std::string SinitBlock(int window) { return ControlBlock('0', "10" + WindowText(window) + "00"); }

std::string VfileBlock(const OutgoingFile& file) {
  const FileStamp& s = file.stamp;
  std::string body = "01";
  body += file.name.substr(0, kMaxSentName);
  // Appended as a char, since the string literal "\0" would add nothing.
  body += '\0';
  body += std::to_string(file.size);
  body += '\0';
  body += Digits(s.year, 4) + Digits(s.month, 2) + Digits(s.day, 2);
  body += Digits(s.hour, 2) + Digits(s.minute, 2) + Digits(s.second, 2);
  return ControlBlock('1', body);
}

std::string VenqBlock(std::uint8_t lastNumber) {
  // The explicit length keeps a lastNumber of 0, which would end a C string at once.
  const std::array<char, 2> body = {static_cast<char>(lastNumber), '0'};
  return ControlBlock('2', std::string_view(body.data(), body.size()));
}

std::string DataBlock(std::uint8_t number, std::span<const std::uint8_t> record) {
  Frame frame{};
  frame[0] = kSoh;
  frame[1] = number;
  frame[2] = static_cast<std::uint8_t>(number ^ 0xFF);
  std::copy_n(record.begin(), std::min(record.size(), kRecordSize), frame.begin() + kBodyStart);
  frame[kChecksumAt] = Sum8(std::span(frame).subspan(kBodyStart, kRecordSize));
  return ToString(frame);
}

int SinitWindow(SohFrame frame) { return WindowDigits(frame[5], frame[6]); }

VfileBody ParseVfile(SohFrame frame) {
  // The body runs from byte 5 (after "01") to byte 130; every field ends at
  // a NUL or at the end of the body.
  const std::span<const std::uint8_t> body = frame.subspan(5, kChecksumAt - 5);
  const auto nameEnd = std::find(body.begin(), body.end(), 0);
  VfileBody parsed;
  // Only the stored name is cut at 15 bytes; the size is still looked for behind the NUL that ends
  // the full name.
  parsed.name.assign(body.begin(),
                     body.begin() + std::min<std::ptrdiff_t>(nameEnd - body.begin(), kMaxTakenName));
  if (nameEnd == body.end()) return parsed;
  const auto sizeStart = nameEnd + 1;
  const auto sizeEnd = std::find(sizeStart, body.end(), 0);
  const std::ptrdiff_t length = std::min<std::ptrdiff_t>(sizeEnd - sizeStart, kMaxSizeDigits);
  if (length == 0) return parsed;
  std::uint64_t value = 0;
  for (auto it = sizeStart; it != sizeStart + length; ++it) {
    // One non-digit leaves the size absent, whatever digits came before it.
    if (!IsDigit(*it)) return parsed;
    value = value * 10 + (*it - '0');
  }
  // Ten digits reach at most 9999999999, which 64 bits hold, so testing the range once at the end
  // is enough: 4294967295 is kept, 4294967296 leaves the size absent.
  if (value <= UINT32_MAX) parsed.size = static_cast<std::uint32_t>(value);
  return parsed;
}

}  // namespace rumo
