// UPDOWN.LOG: one line per transfer done by the program's own routines, with
// its direction, duration, file name and speed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/dos_clock.h"
#include "core/run_ledger.h"
#include "platform/utilities/clock.h"

namespace rumo {

enum class TransferDirection : std::uint8_t { kUpload, kDownload };

// The line without its CR LF: "95.03.20 21:05:09 DL[00:10] DATA    .BIN (1024.0 b/s)[Quick VAN] PC-VAN".
// seconds is the elapsed time in whole seconds, at least 1; the speed value
// is size × 8 ÷ seconds, held at 65535 where 16 bits would wrap. A transfer
// that did not complete (stopped, cancelled, failed) keeps the same fields
// and ends in the marker " [中断]", so that no such line reads as a success.
[[nodiscard]] std::string UpDownLogLine(const DosDateAndTime& at, TransferDirection direction, Micros elapsed,
                                        std::uint64_t size, std::string_view name, bool completed);

// Appends the line for now to logDir + "UPDOWN.LOG" (created when missing),
// noting the log in the run's ledger.
void UpDownLog(Clock& clock, RunLedger& ledger, std::string_view logDir, TransferDirection direction,
               Micros elapsed, std::uint64_t size, std::string_view name, bool completed);

}  // namespace rumo
