// The byte-at-a-time decoder of the DOS console: splits output bytes into
// characters, Shift-JIS pairs, control codes and escape sequences.
#pragma once

#include <array>
#include <cstdint>

#include "platform/utilities/sjis_chars.h"

namespace rumo {

enum class ConsoleEventKind : std::uint8_t {
  kNone,       // byte taken into a sequence still open
  kChar,       // byte: a one-byte character
  kPair,       // byte, second: a Shift-JIS pair
  kControl,    // byte: a code below 0x20
  kEscLetter,  // byte: the letter after ESC
  kCsi,        // byte: the final of ESC [ ...; the parameters in the parser
  kLocate,     // ESC = row column: byte row, second column (0-based)
};

struct ConsoleEvent {
  ConsoleEventKind kind = ConsoleEventKind::kNone;
  std::uint8_t byte = 0;
  std::uint8_t second = 0;
  // The byte fed did not belong to the sequence that ended: feed it again.
  bool feedAgain = false;
};

inline constexpr int kMaxConsoleParams = 8;
inline constexpr std::uint16_t kMaxConsoleParam = 9999;

enum class ConsoleParserState : std::uint8_t { kGround, kLead, kAfterEsc, kCsi, kLocateRow, kLocateColumn };

struct ConsoleParser {
  ConsoleParserState state = ConsoleParserState::kGround;
  std::uint8_t held = 0;  // the lead byte, or the row of ESC =
  // ESC [ parameters: extra ones are dropped, large ones held at the maximum.
  std::array<std::uint16_t, kMaxConsoleParams> params{};
  int paramCount = 0;
  std::uint8_t marker = 0;  // a private marker such as '>' after ESC [
};

// Control codes and the bytes of escape sequences.
[[nodiscard]] ConsoleEvent FeedSequence(ConsoleParser& parser, std::uint8_t byte);

// The byte after a Shift-JIS lead byte.
[[nodiscard]] inline ConsoleEvent FeedTrail(ConsoleParser& parser, std::uint8_t byte) {
  parser.state = ConsoleParserState::kGround;
  if (IsSjisTrail(byte)) return {.kind = ConsoleEventKind::kPair, .byte = parser.held, .second = byte};
  // A lead byte without its second byte shows as a one-byte code.
  return {.kind = ConsoleEventKind::kChar, .byte = parser.held, .feedAgain = true};
}

// Inline, as every output byte passes here: characters and Shift-JIS pairs
// are decoded on the spot, the rest by FeedSequence.
[[nodiscard]] inline ConsoleEvent FeedConsole(ConsoleParser& parser, std::uint8_t byte) {
  if (parser.state == ConsoleParserState::kGround && byte >= 0x20) {
    if (!IsSjisLead(byte)) return {.kind = ConsoleEventKind::kChar, .byte = byte};
    parser.held = byte;
    parser.state = ConsoleParserState::kLead;
    return {};
  }
  if (parser.state == ConsoleParserState::kLead) return FeedTrail(parser, byte);
  return FeedSequence(parser, byte);
}

// Parameter i of the last ESC [ sequence, or fallback when it was left out
// or given as 0.
[[nodiscard]] int ConsoleParam(const ConsoleParser& parser, int i, int fallback);

}  // namespace rumo
