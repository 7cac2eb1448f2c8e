// The renderer seam: what shows the screen model on the user's terminal,
// and a null display that only counts, for tests.
#pragma once

#include "platform/screen/screen.h"
#include "platform/utilities/terminal_charset.h"

namespace rumo {

class Display {
 public:
  virtual ~Display() = default;
  // Shows the model; a renderer sends only what changed since the last call.
  virtual void Render(const Screen& screen) = 0;
  virtual void Bell() = 0;
  // Hands the terminal back (for a shell) and takes it again, redrawn.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // The terminal changed under the display (a resize): the pump renders even
  // though the model has not changed.
  [[nodiscard]] virtual bool Stale() const { return false; }
  // What the user's terminal shows, for the text other programs put on it
  // (the pager's copy of a log, a line printed while it is handed over).
  [[nodiscard]] virtual TerminalCharset Charset() const { return TerminalCharset::kUtf8; }
};

class NullDisplay final : public Display {
 public:
  void Render(const Screen& screen) override {
    ++renders;
    lastGeneration = screen.generation;
  }
  void Bell() override { ++bells; }
  void Suspend() override { ++suspends; }
  void Resume() override { ++resumes; }

  int renders = 0;
  int bells = 0;
  int suspends = 0;
  int resumes = 0;
  std::uint64_t lastGeneration = 0;
};

}  // namespace rumo
