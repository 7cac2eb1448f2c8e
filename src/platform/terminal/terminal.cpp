#include "platform/terminal/terminal.h"

#include <curses.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/utilities/way_out.h"

namespace rumo {
namespace {

// Process-wide by necessity: exit paths and signal handlers give the
// terminal back without a context, using only what was prepared here.
struct SavedTerminal {
  int inFd = -1;
  int outFd = -1;
  termios mode{};
  std::array<char, 256> reset{};  // the terminfo strings that undo the renderer's output state
  std::size_t resetLength = 0;
};
SavedTerminal gSaved;

// Async-signal-safe: write(2) and tcsetattr only.
void RestoreSavedTerminal(void* /*owner*/) {
  std::size_t done = 0;
  while (done < gSaved.resetLength) {
    const ssize_t n = write(gSaved.outFd, gSaved.reset.data() + done, gSaved.resetLength - done);
    if (n <= 0 && errno != EINTR) break;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  tcsetattr(gSaved.inFd, TCSAFLUSH, &gSaved.mode);
}

void AppendCapability(const char* name) {
  const char* text = tigetstr(name);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): terminfo's "not a string capability"
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return;
  const std::size_t n = std::strlen(text);
  if (gSaved.resetLength + n > gSaved.reset.size()) return;
  std::memcpy(gSaved.reset.data() + gSaved.resetLength, text, n);
  gSaved.resetLength += n;
}

}  // namespace

std::unique_ptr<Terminal> Terminal::Take(std::string& problem) {
  return Take(stdin, stdout, nullptr, problem);
}

std::unique_ptr<Terminal> Terminal::Take(std::FILE* in, std::FILE* out, const char* terminalType,
                                         std::string& problem) {
  const int inFd = fileno(in);
  if (!isatty(inFd) || !isatty(fileno(out))) {
    problem = "RUMO needs a terminal on its standard input and output.";
    return nullptr;
  }
  termios original{};
  tcgetattr(inFd, &original);
  // Before the renderer starts, so that curses leaves these signals alone
  // and what they replace is what was in force without it.
  Signals signals;
  HookSignals(signals);
  std::unique_ptr<NcursesDisplay> display = NcursesDisplay::Open(out, in, terminalType, problem);
  if (display == nullptr) {
    UnhookSignals(signals);
    return nullptr;
  }
  gSaved = SavedTerminal{inFd, fileno(out), original, {}, 0};
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) AppendCapability(name);
  return std::unique_ptr<Terminal>(new Terminal(inFd, std::move(display), signals));
}

Terminal::Terminal(int inFd, std::unique_ptr<NcursesDisplay> display, const Signals& signals)
    : inFd_(inFd), display_(std::move(display)), keys_(inFd), signals_(signals) {
  EnterProgramMode();
  SetWayOut(WayOut::kTerminal, &RestoreSavedTerminal, this);
}

// Keys as they are typed: no line editing, no echo, no flow control and no
// CR translation, 8-bit clean. Ctrl-C stays SIGINT (the STOP key); the
// quit and suspend characters become plain keys. Output is the renderer's.
void Terminal::EnterProgramMode() {
  termios mode{};
  tcgetattr(inFd_, &mode);
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  mode.c_lflag |= ISIG;
  mode.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | INPCK | PARMRK);
  mode.c_cc[VQUIT] = _POSIX_VDISABLE;
  mode.c_cc[VSUSP] = _POSIX_VDISABLE;
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  tcsetattr(inFd_, TCSANOW, &mode);
  programMode_ = mode;
  // The renderer puts this mode back whenever it resumes.
  def_prog_mode();
}

void Terminal::Suspend() {
  if (!taken_ || suspended_) return;
  suspended_ = true;
  keys_.Pause(true);
  display_->Suspend();
  tcsetattr(inFd_, TCSAFLUSH, &gSaved.mode);
}

void Terminal::Resume() {
  if (!taken_ || !suspended_) return;
  suspended_ = false;
  tcsetattr(inFd_, TCSAFLUSH, &programMode_);
  display_->Resume();
  keys_.Pause(false);
}

void Terminal::GiveBack() {
  if (!taken_) return;
  taken_ = false;
  keys_.Pause(true);
  display_->Close();
  tcsetattr(inFd_, TCSAFLUSH, &gSaved.mode);
  ClearWayOut(WayOut::kTerminal, this);
  UnhookSignals(signals_);
}

}  // namespace rumo
