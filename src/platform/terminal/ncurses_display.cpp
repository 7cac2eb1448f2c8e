// The ncursesw renderer. It keeps the frame it last sent and puts only the
// cells that differ into curses, whose refresh then finds scrolled rows and
// sends the least; the cursor follows the console cursor. curses writes
// each glyph in the locale's character set; a glyph that set lacks, or
// shows wider than its cells, is given as a stand-in.
#include "platform/terminal/ncurses_display.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string_view>
#include <thread>

#include "platform/screen/cell_glyph.h"
#include "platform/utilities/signal_table.h"
#include "platform/utilities/terminal_charset.h"

namespace rumo {
namespace {

// Text colours 0..7 (black, blue, red, magenta, green, cyan, yellow, white)
// on black. White, the colour of all ordinary text, is curses' pair 0, the
// one it falls back to after every refresh, so plain text costs no colour
// changes; the others are pairs 1..7.
constexpr std::array<short, 8> kCursesColours = {COLOR_BLACK, COLOR_BLUE, COLOR_RED,    COLOR_MAGENTA,
                                                 COLOR_GREEN, COLOR_CYAN, COLOR_YELLOW, COLOR_WHITE};
constexpr short ColourPair(int colour) { return static_cast<short>(colour == kWhite ? 0 : colour + 1); }

constexpr wchar_t kGeta = L'\u3013';

// The locale's character set has the character, in at most columns columns.
bool Shows(wchar_t code, int columns) {
  const int width = wcwidth(code);
  if (width < 1 || width > columns) return false;
  std::array<char, MB_LEN_MAX> bytes{};
  std::mbstate_t state{};
  return std::wcrtomb(bytes.data(), code, &state) != static_cast<std::size_t>(-1);
}

// What the terminal is given for a cell's glyph: the glyph where it shows
// in the cell's columns; else on a UTF-8 terminal a blank, on a Japanese
// one the geta mark for a double-width character and ASCII for the rest
// (the frames' box drawing is double-width there), and ASCII alone under
// any other set.
wchar_t TerminalGlyph(char32_t code, int columns, TerminalCharset charset) {
  if (charset == TerminalCharset::kAscii) return static_cast<wchar_t>(AsciiStandIn(code));
  auto glyph = static_cast<wchar_t>(code);
  if (charset == TerminalCharset::kShiftJis && code < 0x80) {
    // The byte as Shift-JIS reads it: 0x5C is the yen sign, 0x7E the overline.
    const char byte = static_cast<char>(code);
    std::mbstate_t state{};
    wchar_t read = 0;
    if (std::mbrtowc(&read, &byte, 1, &state) == 1) glyph = read;
  }
  if (Shows(glyph, columns)) return glyph;
  if (charset == TerminalCharset::kUtf8) return L' ';
  if (columns == 2 && Shows(kGeta, 2)) return kGeta;
  return static_cast<wchar_t>(AsciiStandIn(code));
}

attr_t CursesAttributes(std::uint8_t attribute) {
  attr_t a = A_NORMAL;
  if ((attribute & kAttrReverse) != 0) a |= A_REVERSE;
  if ((attribute & kAttrUnderline) != 0) a |= A_UNDERLINE;
  if ((attribute & kAttrBlink) != 0) a |= A_BLINK;
  return a;
}

void PutGlyph(int y, int x, wchar_t code, std::uint8_t attribute) {
  const std::array<wchar_t, 2> text = {code, 0};
  cchar_t cell;
  setcchar(&cell, text.data(), CursesAttributes(attribute), ColourPair(AttributeColour(attribute)), nullptr);
  mvadd_wch(y, x, &cell);
}

bool FitsTheScreen(int rows, int columns) { return rows >= kScreenRows && columns >= kScreenColumns; }

// Rows and columns of the terminal on fd; 0 x 0 when it cannot tell.
winsize SizeOf(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0) return winsize{};
  return size;
}

// Most terminal windows open with 24 rows: asked with xterm's window-size
// sequence, many grow to 80 x 25 at once. The answer is awaited briefly.
void AskForTheScreenSize(int fd) {
  constexpr std::string_view kRequest = "\x1b[8;25;80t";
  constexpr int kPolls = 50;
  constexpr auto kPollInterval = std::chrono::milliseconds(10);
  if (const winsize size = SizeOf(fd); FitsTheScreen(size.ws_row, size.ws_col)) return;
  if (write(fd, kRequest.data(), kRequest.size()) != static_cast<ssize_t>(kRequest.size())) return;
  for (int i = 0; i < kPolls; ++i) {
    std::this_thread::sleep_for(kPollInterval);
    if (const winsize size = SizeOf(fd); FitsTheScreen(size.ws_row, size.ws_col)) return;
  }
}

// The one line shown while the terminal is too small.
void ShowSizeNotice(int rows, int columns) {
  const std::string notice = "RUMO needs 80 x 25; this terminal is " + std::to_string(columns) + " x " +
                             std::to_string(rows) + ". Make it larger to go on.";
  erase();
  mvaddnstr(0, 0, notice.c_str(), std::max(columns - 1, 0));
  refresh();
}

}  // namespace

std::string TerminalSizeProblem(int rows, int columns) {
  if (FitsTheScreen(rows, columns)) return {};
  return "RUMO needs a terminal of at least 80 columns and 25 rows; this one has " + std::to_string(columns) +
         " columns and " + std::to_string(rows) +
         " rows. Make the window larger (in tmux: tmux resize-window -x 80 -y 25) and start again.";
}

struct NcursesDisplay::Terminal {
  SCREEN* curses = nullptr;
  int outFd = -1;
  int rows = 0;  // the terminal's size as curses knows it
  int columns = 0;
  SignalHook<SignalHolder::kRenderer> resize;  // SIGWINCH
  bool suspended = false;
  bool tooSmall = false;  // the notice is shown instead of the screen
  bool framed = false;    // shown holds what the terminal shows
  ShownFrame shown{};
  ShownFrame next{};
  GlyphTable glyphs;
  int cursorVisible = -1;
  TerminalCharset charset = TerminalCharset::kUtf8;
};

std::unique_ptr<NcursesDisplay> NcursesDisplay::Open(std::string& problem) {
  return Open(stdout, stdin, nullptr, problem);
}

std::unique_ptr<NcursesDisplay> NcursesDisplay::Open(std::FILE* out, std::FILE* in, const char* terminalType,
                                                     std::string& problem) {
  if (isatty(fileno(out)) == 0) {
    problem = "RUMO needs a terminal to show its screen on.";
    return nullptr;
  }
  const TerminalCharset charset = UseLocaleCharacters();
  std::fflush(out);
  AskForTheScreenSize(fileno(out));
  auto terminal = std::make_unique<Terminal>();
  terminal->outFd = fileno(out);
  terminal->charset = charset;
  terminal->curses = newterm(terminalType, out, in);
  if (terminal->curses == nullptr) {
    const char* name = terminalType != nullptr ? terminalType : std::getenv("TERM");
    problem = "RUMO cannot use this terminal (TERM=" + std::string(name != nullptr ? name : "") + ").";
    return nullptr;
  }
  problem = TerminalSizeProblem(getmaxy(stdscr), getmaxx(stdscr));
  if (!problem.empty()) {
    endwin();
    delscreen(terminal->curses);
    return nullptr;
  }
  cbreak();  // keys reach the keyboard reader at once; Ctrl-C stays a signal
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  idlok(stdscr, TRUE);  // lets refresh scroll the terminal instead of redrawing
  scrollok(stdscr, FALSE);
  if (has_colors()) {
    start_color();
    for (short c = 0; c < kWhite; ++c) init_pair(ColourPair(c), kCursesColours[c], COLOR_BLACK);
  }
  terminal->rows = getmaxy(stdscr);
  terminal->columns = getmaxx(stdscr);
  // In place of curses' own handler, which acts only in its key reading:
  // a resize wakes the pump, which then renders.
  HookSignals(terminal->resize);
  return std::unique_ptr<NcursesDisplay>(new NcursesDisplay(std::move(terminal)));
}

NcursesDisplay::NcursesDisplay(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}

NcursesDisplay::~NcursesDisplay() { Close(); }

void NcursesDisplay::Close() {
  if (terminal_ == nullptr || terminal_->curses == nullptr) return;
  UnhookSignals(terminal_->resize);
  endwin();
  delscreen(terminal_->curses);
  terminal_->curses = nullptr;
}

bool NcursesDisplay::Stale() const { return terminal_->curses != nullptr && gTerminalResized.load(); }

TerminalCharset NcursesDisplay::Charset() const { return terminal_->charset; }

bool NcursesDisplay::FollowSize() {
  Terminal& t = *terminal_;
  gTerminalResized = false;
  const winsize size = SizeOf(t.outFd);
  if (size.ws_row != 0 && (size.ws_row != t.rows || size.ws_col != t.columns)) {
    t.rows = size.ws_row;
    t.columns = size.ws_col;
    resizeterm(t.rows, t.columns);
    // Whatever the terminal kept of the old picture is gone: all of it again.
    t.framed = false;
    clearok(curscr, TRUE);
  }
  if (FitsTheScreen(t.rows, t.columns)) {
    if (t.tooSmall) erase();
    t.tooSmall = false;
    return true;
  }
  if (!t.tooSmall || !t.framed) ShowSizeNotice(t.rows, t.columns);
  t.tooSmall = true;
  t.framed = true;
  return false;
}

void NcursesDisplay::Render(const Screen& screen) {
  Terminal& t = *terminal_;
  if (t.curses == nullptr || t.suspended || !FollowSize()) return;
  ShowCells(screen, t.glyphs, t.next);
  for (int i = 0; i < kScreenCells; ++i) {
    const ShownCell& cell = t.next[i];
    if ((t.framed && cell == t.shown[i]) || cell.columns == 0) continue;
    const int y = i / kScreenColumns;
    const int x = i % kScreenColumns;
    const wchar_t glyph = TerminalGlyph(cell.code, cell.columns, t.charset);
    PutGlyph(y, x, glyph, cell.attribute);
    // A glyph the terminal counts narrower than its cells is padded.
    if (cell.columns == 2 && wcwidth(glyph) != 2) PutGlyph(y, x + 1, L' ', cell.attribute);
  }
  t.shown = t.next;
  t.framed = true;
  const int visible = screen.cursorVisible ? 1 : 0;
  if (visible != t.cursorVisible) {
    curs_set(visible);
    t.cursorVisible = visible;
  }
  move(screen.cursorY, screen.cursorX);
  refresh();
}

void NcursesDisplay::Bell() {
  if (terminal_->curses != nullptr && !terminal_->suspended) beep();
}

void NcursesDisplay::Suspend() {
  if (terminal_->curses == nullptr || terminal_->suspended) return;
  endwin();
  // The shell or editor the terminal goes to starts at the top of a clear
  // screen, not under RUMO's last frame (endwin leaves the cursor on the
  // last row).
  // tigetstr gives (char*)-1 for a name that is no string capability.
  const char* clear = tigetstr("clear");
  if (clear != nullptr && reinterpret_cast<std::intptr_t>(clear) != -1) {
    const std::string_view text(clear);
    static_cast<void>(write(terminal_->outFd, text.data(), text.size()));
  }
  terminal_->suspended = true;
}

void NcursesDisplay::Resume() {
  if (terminal_->curses == nullptr || !terminal_->suspended) return;
  terminal_->suspended = false;
  // Whatever ran meanwhile drew over the terminal (and may have resized it):
  // the next refresh repaints it all.
  gTerminalResized = true;
  clearok(curscr, TRUE);
  refresh();
}

}  // namespace rumo
