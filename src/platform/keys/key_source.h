// The terminal-input seam: where the keyboard's bytes come from. The tty in
// the program, a script of timed reads in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "platform/utilities/clock.h"

namespace rumo {

class KeySource {
 public:
  virtual ~KeySource() = default;
  // The descriptor to poll for input; -1 when there is none to poll.
  [[nodiscard]] virtual int Fd() const = 0;
  // Moves up to out.size() waiting bytes into out; never blocks; 0 when
  // nothing waits.
  virtual std::size_t Read(std::span<std::uint8_t> out) = 0;
  // When input without a descriptor becomes ready; kForever for none.
  [[nodiscard]] virtual Micros NextArrival() const { return kForever; }
};

// The terminal: reads the descriptor (stdin) as it is, without changing its
// flags, because the renderer shares the open file on stdout.
class TtyKeySource final : public KeySource {
 public:
  explicit TtyKeySource(int fd);
  [[nodiscard]] int Fd() const override { return paused_ || closed_ ? -1 : fd_; }
  std::size_t Read(std::span<std::uint8_t> out) override;
  // While the terminal is handed to another program nothing is read.
  void Pause(bool paused) { paused_ = paused; }

 private:
  int fd_;
  bool paused_ = false;
  bool closed_ = false;  // end of file or a lasting error: never polled again
};

// Terminal bytes for tests, each chunk one read, at a time on the clock.
class ScriptedKeys final : public KeySource {
 public:
  explicit ScriptedKeys(Clock& clock) : clock_(&clock) {}
  // Bytes the terminal sends now.
  void Type(std::string_view bytes) { TypeAt(clock_->Now(), bytes); }
  // Bytes the terminal sends at `at`, after everything scripted before them.
  void TypeAt(Micros at, std::string_view bytes);
  [[nodiscard]] bool Exhausted() const { return chunks_.empty(); }

  [[nodiscard]] int Fd() const override { return -1; }
  std::size_t Read(std::span<std::uint8_t> out) override;
  [[nodiscard]] Micros NextArrival() const override;

 private:
  struct Chunk {
    Micros at;
    std::string bytes;
  };
  Clock* clock_;
  std::deque<Chunk> chunks_;
};

}  // namespace rumo
