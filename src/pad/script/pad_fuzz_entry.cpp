// The PAD checker's fuzz entry: no read past the input, and line numbers
// and counts that stay within what the input can give.
#include "pad/script/pad_fuzz_entry.h"

#include <cstdlib>

#include "pad/script/pad_checker.h"
#include "pad/script/pad_command_table.h"
#include "pad/script/pad_line_bytes.h"

namespace rumo {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

void FuzzPadChecker(std::span<const std::uint8_t> bytes) {
  PadBytes source{bytes};
  auto read = [&](std::span<std::uint8_t> room) { return source.Read(room); };
  PadLineReader lines(read);
  std::uint32_t lastLine = 0;
  std::size_t commandLines = 0;
  bool anyFault = false;
  while (!lines.AtEnd()) {
    const String255 line = lines.ReadLine(String255::kCapacity);
    ++lastLine;
    if (FindPadCommand(line.View()) != nullptr) ++commandLines;
    anyFault = anyFault || !PadLineFault(line.View()).empty();
  }
  Require(commandLines <= lastLine && lastLine <= bytes.size());

  PadBytes again{bytes};
  auto readAgain = [&](std::span<std::uint8_t> room) { return again.Read(room); };
  PadLineReader checked(readAgain);
  std::uint32_t linesRead = 0;
  auto exists = [](std::string_view) { return false; };
  auto lineRead = [&](std::uint32_t n, const PadCheckCounts&) {
    Require(n == linesRead + 1);
    linesRead = n;
  };
  bool anyError = false;
  auto error = [&](std::string_view message, std::uint32_t n, const PadCheckCounts&) {
    Require(!message.empty() && n >= 1 && n <= linesRead);
    anyError = true;
  };
  const PadCheckResult result = CheckPadLines(checked, "/nonexistent/", {exists, lineRead, error});
  Require(linesRead == lastLine && result.ok == !anyError);
  // A file the checker passes holds no line the interpreter would refuse.
  Require(!result.ok || !anyFault);
  int total = 0;
  for (const int count : result.counts.values) {
    Require(count >= 0);
    total += count;
  }
  Require(static_cast<std::uint32_t>(total) <= linesRead);
}

}  // namespace rumo
