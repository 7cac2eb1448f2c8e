// Print and PrintLine: text written through the DOS console. A ConsoleOutput
// receives the Shift-JIS bytes with DOS line ends (CR LF).
#pragma once

#include <string>
#include <string_view>

#include "platform/utilities/terminal_charset.h"

namespace rumo {

class ConsoleOutput {
 public:
  virtual ~ConsoleOutput() = default;
  virtual void Write(std::string_view sjis) = 0;
};

// Standard output before the screen is taken over: Shift-JIS becomes the
// terminal's character set and CR LF a Linux line end.
class StdoutConsole final : public ConsoleOutput {
 public:
  explicit StdoutConsole(TerminalCharset charset) : charset_(charset) {}
  void Write(std::string_view sjis) override;

 private:
  TerminalCharset charset_;
};

// Keeps everything written, for tests and for replay once a screen exists.
class CapturedConsole final : public ConsoleOutput {
 public:
  void Write(std::string_view sjis) override { text += sjis; }
  std::string text;
};

void Print(ConsoleOutput& console, std::string_view sjis);
void PrintLine(ConsoleOutput& console, std::string_view sjis);

}  // namespace rumo
