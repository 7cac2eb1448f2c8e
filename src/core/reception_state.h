// The received-text state: the line being received, the line just
// completed, the block of lines held for the global log, and the route of
// completed lines into the logs.
#pragma once

#include <array>
#include <cstdint>

#include "core/capture_route.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// A secret just sent, and how far the host's latest bytes repeat it: the
// run, the secret's first `matched` bytes, held from the screen.
struct SecretEcho {
  ShortString<40> text;      // empty: nothing is hidden; as long as the longest password field
  std::uint8_t matched = 0;  // the run's length
  std::uint8_t hidden = 0;   // its first bytes, in front of a line end: gone for good
  std::uint8_t inLine = 0;   // of the bytes behind those, the first ones currentLine got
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
  // A password just sent: its repetitions are neither shown nor kept
  // (secret_echo.h).
  SecretEcho secretEcho;
};

}  // namespace rumo
