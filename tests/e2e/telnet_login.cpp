// telnet_login: the login program telnetd runs for the end-to-end test, a
// host of a few lines on the terminal it is given: a banner, the user-ID
// prompt, the command prompt; "TEXT" shows a Shift-JIS text with 0xFF bytes
// in it, "Q" says goodbye and ends the call. Each line it reads is appended
// to HEARD_FILE. The terminal is put in raw mode, so that what goes out and
// comes in is the program's own bytes, whatever telnetd set.
// Usage: telnet_login HEARD_FILE (telnetd's own arguments follow and are ignored)
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/utilities/sjis_text.h"

namespace {

void Say(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n <= 0) _exit(1);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// A line up to CR or LF (the LF of a CR LF and any NUL are dropped),
// echoed as a host echoes it; the program ends when the call has gone.
std::string ReadLine(const char* heardFile) {
  static bool afterCr = false;
  std::string line;
  char c = 0;
  while (read(STDIN_FILENO, &c, 1) == 1) {
    const bool crLf = afterCr && c == '\n';
    afterCr = c == '\r';
    if (crLf || c == '\0') continue;
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    Say(line + "\r\n");
    std::ofstream(heardFile, std::ios::app) << line << "\n";
    return line;
  }
  _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  termios mode{};
  if (tcgetattr(STDIN_FILENO, &mode) == 0) {
    cfmakeraw(&mode);
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
  }
  using rumo::Sjis;
  ReadLine(argv[1]);  // the caller's greeting
  Say("\r\n" + Sjis("    ★☆ テルネット試験局 ☆★") + "\r\n\r\n USER_ID: ");
  ReadLine(argv[1]);
  const std::string prompt = "\r\n" + Sjis("番号またはコマンド=");
  Say(prompt);
  for (;;) {
    const std::string line = ReadLine(argv[1]);
    if (line == "Q") {
      Say(Sjis("　ご利用ありがとうございました。") + "\r\n");
      return 0;
    }
    if (line == "TEXT") {
      Say(Sjis("テルネットの試験です。") + "\xFF\xFF\x83\x41\xFF" + Sjis("ここまで") + "\r\n");
    }
    Say(prompt);
  }
}
