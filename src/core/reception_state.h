// The received-text state: the line being received, the line just
// completed, the block of lines held for the global log, and the route of
// completed lines into the logs.
#pragma once

#include <array>
#include <cstdint>

#include "core/capture_route.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// A secret just sent, as far as its echo has come back.
struct SecretEcho {
  ShortString<30> text;         // empty: no echo awaited
  std::size_t bytesBefore = 0;  // bytes still to come that were received before it went out
  std::uint8_t matched = 0;
  bool started = false;    // a first byte of the echo has come
  bool trailNext = false;  // the byte before was a Shift-JIS lead byte
};

// The global log is written in blocks of this many lines.
inline constexpr int kCaptureLines = 21;

// The host's text in the service and MAIL logs as a lost line would leave
// it (dialogue/line_loss.h).
struct TextLogState {
  // The log has taken a line since the host's last command prompt: the
  // host's answer is still coming into it.
  bool serviceAnswerOpen = false;
  bool mailAnswerOpen = false;
  // The carrier went while the call was up; nothing received after that is
  // the host's text. Cleared when the next call begins.
  bool lineLost = false;
  // The host's command prompt had come whole when the line went: its
  // answer before it had arrived to the end.
  bool lostAtPrompt = false;
};

struct ReceptionState {
  String255 currentLine;  // without NUL, LF and CR
  String255 lastLine;     // with its CR LF; empty when no completed line is pending
  std::array<String255, kCaptureLines> captureLines;
  int captureCount = 0;           // lines held in captureLines, 0..20
  std::uint8_t previousByte = 0;  // the byte taken before the current one
  bool flowStopped = false;       // RTS dropped because the ring is nearly full
  CaptureRoute route = kStartupRoute;
  TextLogState textLogs;
  // Received bytes echoed to the screen and lines kept in the scroll-back:
  // the call's display, set from hideHostText when the carrier comes.
  bool showHostText = false;
  // The host's echo of a password, awaited: its bytes are neither shown nor
  // kept in the line (secret_echo.h).
  SecretEcho secretEcho;
};

}  // namespace rumo
