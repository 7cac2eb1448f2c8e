/*
 * Converts Shift-JIS text for standard output, and prints lines through whichever ConsoleOutput
 * the caller passes.
 */
#include "platform/utilities/console_output.h"

#include <cstdio>

namespace rumo {

void StdoutConsole::Write(std::string_view sjis) {
  const std::string text = TerminalText(sjis, charset_);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before LF is dropped; both must arrive in one call, as PrintLine sends
    // them.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

void Print(ConsoleOutput& console, std::string_view sjis) { console.Write(sjis); }

void PrintLine(ConsoleOutput& console, std::string_view sjis) {
  console.Write(sjis);
  console.Write("\r\n");
}

}  // namespace rumo
