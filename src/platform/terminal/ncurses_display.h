// The ncursesw renderer: shows the screen model on the user's terminal in
// its locale's character set (UTF-8, Shift-JIS, EUC-JP; ASCII stand-ins
// under any other), sending only the cells that changed.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/screen/display.h"

namespace rumo {

// Empty when a terminal of rows x columns can show the screen, otherwise the
// message the start-up code ends the program with.
[[nodiscard]] std::string TerminalSizeProblem(int rows, int columns);

class NcursesDisplay final : public Display {
 public:
  // Takes the terminal on stdout/stdin. Null, with the reason in problem,
  // when there is no usable terminal or it is smaller than 80 x 25.
  static std::unique_ptr<NcursesDisplay> Open(std::string& problem);
  // The same on given streams and terminal type (null: $TERM).
  static std::unique_ptr<NcursesDisplay> Open(std::FILE* out, std::FILE* in, const char* terminalType,
                                              std::string& problem);

  NcursesDisplay(const NcursesDisplay&) = delete;
  NcursesDisplay& operator=(const NcursesDisplay&) = delete;
  ~NcursesDisplay() override;

  void Render(const Screen& screen) override;
  void Bell() override;
  void Suspend() override;
  void Resume() override;
  // The terminal was resized: it is to be rendered even if the model has
  // not changed.
  [[nodiscard]] bool Stale() const override;
  [[nodiscard]] TerminalCharset Charset() const override;
  // Gives the terminal back (curses' end and release); a second call does
  // nothing. Signal-time restoring belongs to the terminal's owner.
  void Close();

  struct Terminal;

 private:
  explicit NcursesDisplay(std::unique_ptr<Terminal> terminal);
  // Takes in a new size; false while the terminal is too small (its notice shown).
  bool FollowSize();
  std::unique_ptr<Terminal> terminal_;
};

}  // namespace rumo
