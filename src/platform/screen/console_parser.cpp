// The console decoder's state machine. Storage is fixed: at most
// kMaxConsoleParams parameters, each held at kMaxConsoleParam, so no host
// text can make it grow.
#include "platform/screen/console_parser.h"

#include <algorithm>

#include "platform/utilities/control_bytes.h"

namespace rumo {
namespace {

ConsoleEvent Event(ConsoleEventKind kind, std::uint8_t byte, std::uint8_t second = 0) {
  return {.kind = kind, .byte = byte, .second = second};
}

// A sequence broken off by a byte that cannot be part of it: the byte is
// taken again from the ground state.
ConsoleEvent Abandon(ConsoleParser& parser) {
  parser.state = ConsoleParserState::kGround;
  return {.feedAgain = true};
}

// Characters and pairs are FeedConsole's own; what reaches here in the ground
// state is a control code or ESC.
ConsoleEvent FeedGround(ConsoleParser& parser, std::uint8_t byte) {
  if (byte == kEsc) {
    parser.state = ConsoleParserState::kAfterEsc;
    return {};
  }
  return Event(ConsoleEventKind::kControl, byte);
}

ConsoleEvent FeedEscape(ConsoleParser& parser, std::uint8_t byte) {
  if (byte == kEsc) return {};
  if (byte < 0x20) return Abandon(parser);
  if (byte == '[') {
    parser.state = ConsoleParserState::kCsi;
    parser.params.fill(0);
    parser.paramCount = 0;
    parser.marker = 0;
    return {};
  }
  if (byte == '=') {
    parser.state = ConsoleParserState::kLocateRow;
    return {};
  }
  parser.state = ConsoleParserState::kGround;
  return Event(ConsoleEventKind::kEscLetter, byte);
}

ConsoleEvent FeedCsi(ConsoleParser& parser, std::uint8_t byte) {
  if (byte >= '0' && byte <= '9') {
    if (parser.paramCount == 0) parser.paramCount = 1;
    if (parser.paramCount <= kMaxConsoleParams) {
      std::uint16_t& p = parser.params[parser.paramCount - 1];
      p = static_cast<std::uint16_t>(std::min<int>(p * 10 + (byte - '0'), kMaxConsoleParam));
    }
    return {};
  }
  if (byte == ';') {
    // One past the storage marks the parameters that are dropped.
    parser.paramCount = std::min(std::max(parser.paramCount, 1) + 1, kMaxConsoleParams + 1);
    return {};
  }
  if (byte >= 0x3C && byte <= 0x3F) {
    if (parser.paramCount == 0 && parser.marker == 0) parser.marker = byte;
    return {};
  }
  if (byte >= 0x20 && byte <= 0x2F) return {};  // intermediates: none is meaningful here
  if (byte >= 0x40 && byte <= 0x7E) {
    parser.paramCount = std::min(parser.paramCount, kMaxConsoleParams);
    parser.state = ConsoleParserState::kGround;
    return Event(ConsoleEventKind::kCsi, byte);
  }
  if (byte == kEsc) {
    parser.state = ConsoleParserState::kAfterEsc;
    return {};
  }
  return Abandon(parser);
}

}  // namespace

ConsoleEvent FeedSequence(ConsoleParser& parser, std::uint8_t byte) {
  switch (parser.state) {
    case ConsoleParserState::kGround: return FeedGround(parser, byte);
    case ConsoleParserState::kLead: return FeedTrail(parser, byte);
    case ConsoleParserState::kAfterEsc: return FeedEscape(parser, byte);
    case ConsoleParserState::kCsi: return FeedCsi(parser, byte);
    case ConsoleParserState::kLocateRow:
      if (byte < 0x20) return Abandon(parser);
      parser.held = byte;
      parser.state = ConsoleParserState::kLocateColumn;
      return {};
    case ConsoleParserState::kLocateColumn:
      if (byte < 0x20) return Abandon(parser);
      parser.state = ConsoleParserState::kGround;
      return Event(ConsoleEventKind::kLocate, static_cast<std::uint8_t>(parser.held - 0x20),
                   static_cast<std::uint8_t>(byte - 0x20));
  }
  return {};
}

int ConsoleParam(const ConsoleParser& parser, int i, int fallback) {
  if (i < 0 || i >= parser.paramCount || parser.params[i] == 0) return fallback;
  return parser.params[i];
}

}  // namespace rumo
