// A PAD file held in memory, run by the interpreter: the tests' way to feed
// it a file without one on disk.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/program.h"
#include "pad/run/pad_interpreter.h"
#include "pad/script/pad_line_reader.h"

namespace rumo {

// InterpretPad over pad's bytes; its result (the file run to its end).
inline bool InterpretPadText(Program& program, std::string_view pad) {
  PadBytes bytes{std::span(reinterpret_cast<const std::uint8_t*>(pad.data()), pad.size())};
  auto read = [&](std::span<std::uint8_t> room) { return bytes.Read(room); };
  PadLineReader lines(read);
  return InterpretPad(program, lines);
}

}  // namespace rumo
