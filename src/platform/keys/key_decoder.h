// Terminal key bytes to the bytes DOS delivers after the program's key
// definitions: a table of xterm, VT220, rxvt and Linux-console escape
// sequences, a small state machine over them, and UTF-8 text to Shift-JIS.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/utilities/clock.h"

namespace rumo {

// The byte that starts a program key; the code letter follows it.
inline constexpr std::uint8_t kProgramKeyMarker = 0xFD;
// How long an ESC may wait for the rest of a sequence split across reads
// before it counts as the ESC key.
inline constexpr Micros kEscDelay = 50000;
// Longest sequence the decoder holds; anything longer is not a key.
inline constexpr std::size_t kMaxKeySequence = 16;

struct KeyEvent {
  std::array<std::uint8_t, 2> bytes{};
  std::uint8_t length = 0;  // 1 or 2 bytes for the key queue; 0 for the STOP key
  bool shifted = false;     // the terminal reported Shift with the key
  bool stop = false;        // Pause/Break, where the terminal reports one
};

using KeySink = std::function<void(const KeyEvent&)>;

enum class KeyDecoderState : std::uint8_t { kGround, kAfterEscape, kCsi, kSs3, kLinuxFunction, kUtf8 };

struct KeyDecoder {
  KeyDecoderState state = KeyDecoderState::kGround;
  std::array<std::uint8_t, kMaxKeySequence> pending{};  // the sequence or character so far
  std::uint8_t pendingLength = 0;
  std::uint8_t utf8Length = 0;  // bytes of the UTF-8 character being collected
  bool overlong = false;        // the sequence outgrew pending and gives no key
  Micros escapeSince = 0;       // when the pending ESC arrived
  bool shiftNext = false;       // Shift+Tab was pressed: the next key counts as shifted
};

// Decodes bytes as they came in one read; every complete key goes to sink.
// A sequence cut off at the end of the read waits for the next read.
void DecodeKeys(KeyDecoder& decoder, std::span<const std::uint8_t> bytes, Micros now, const KeySink& sink);
// After kEscDelay an unfinished sequence is given up: ESC is the ESC key and
// the bytes after it are typed text.
void ExpireKeySequence(KeyDecoder& decoder, Micros now, const KeySink& sink);
// When ExpireKeySequence has work; kForever when no ESC is pending.
[[nodiscard]] Micros KeySequenceDue(const KeyDecoder& decoder);

}  // namespace rumo
