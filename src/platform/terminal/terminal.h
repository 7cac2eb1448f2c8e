// The one owner of the user's terminal: its mode is saved when it is taken
// and given back on every way out (normal end, fatal error, SIGTERM, SIGHUP,
// SIGQUIT, an abort, Ctrl-C before the STOP key is hooked); the renderer and
// the key reader go with it, so handing it to a shell stops both.
#pragma once

#include <termios.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/keys/key_source.h"
#include "platform/screen/display.h"
#include "platform/terminal/ncurses_display.h"
#include "platform/utilities/signal_table.h"

namespace rumo {

class Terminal final : public Display {
 public:
  // Takes the terminal on stdin and stdout. Null, with the reason in
  // problem, when they are no terminal or it cannot show 80 x 25.
  static std::unique_ptr<Terminal> Take(std::string& problem);
  // The same on given streams and terminal type (null: $TERM).
  static std::unique_ptr<Terminal> Take(std::FILE* in, std::FILE* out, const char* terminalType,
                                        std::string& problem);

  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal() override { GiveBack(); }

  void Render(const Screen& screen) override { display_->Render(screen); }
  void Bell() override { display_->Bell(); }
  [[nodiscard]] bool Stale() const override { return display_->Stale(); }
  [[nodiscard]] TerminalCharset Charset() const override { return display_->Charset(); }
  // The terminal in the mode it had, the renderer released and no key read,
  // for a program the user runs; Resume takes it again and redraws.
  void Suspend() override;
  void Resume() override;
  // For good: the mode it had, and the exit handlers removed. A second call
  // does nothing.
  void GiveBack();

  [[nodiscard]] KeySource& Keys() { return keys_; }

 private:
  using Signals = SignalHook<SignalHolder::kTerminal>;

  Terminal(int inFd, std::unique_ptr<NcursesDisplay> display, const Signals& signals);
  void EnterProgramMode();

  int inFd_;
  std::unique_ptr<NcursesDisplay> display_;
  TtyKeySource keys_;
  termios programMode_{};
  bool suspended_ = false;
  bool taken_ = true;
  Signals signals_;
};

}  // namespace rumo
