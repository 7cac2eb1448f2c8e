// The receiver over the line: the announced file made as a temporary one,
// its chunks written with RTS held off, the cut to size and the move into
// place at a complete end, the log line.
#include "quickvan/transfer/quickvan_receive.h"

#include <string>

#include "core/rts_hold.h"
#include "platform/utilities/sjis_text.h"
#include "quickvan/protocol/quickvan_receiver.h"
#include "quickvan/transfer/received_file.h"
#include "quickvan/transfer/transfer_line.h"
#include "quickvan/transfer/transfer_window.h"
#include "quickvan/transfer/updown_log.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {

// Drives a reception from the empty window to the log line. Keys and a STOP left from before are
// dropped first, then RunTransfer passes the receiver's own events to the lambda, which makes,
// fills and cuts the temporary file. Afterwards the file is either renamed into place or removed.
// A failure on this side is kept apart in failure, which replaces the last shown status in the
// result.
TransferResult QuickVanReceive(Program& program) {
  Machine& machine = program.machine;
  const std::string downDir = program.config.config.downDir.Str();
  const SavedScreenGuard screen(machine.screen);
  const std::string label = Sjis("受信ファイル:");
  DrawTransferWindow(machine.screen, label);
  FlushKeys(machine);
  ClearStop(program);

  QuickVanReceiver receiver({.silenceLimit = kHostSilenceLimit});
  TransferLine line(program);
  ReceivedFile file;
  std::optional<FileAnnounced> announced;
  std::string failure;  // Shift-JIS: an end of our own, not the machine's
  std::uint32_t blocks = 0;
  const auto own = [&](const TransferEvent& event) -> std::optional<TransferStep> {
    if (const auto* a = std::get_if<FileAnnounced>(&event)) {
      announced = *a;
      ShowTransferFile(machine.screen, label, a->name, a->size);
      const RtsHold hold(machine.line);
      if (file.Create(downDir)) return std::nullopt;
      failure = Sjis("ファイル作成 異常終了");
      // RunTransfer applies this step next, so the receiver's closing bytes still go out.
      return receiver.Stop(machine.clock->Now());
    }
    if (const auto* chunk = std::get_if<ChunkReceived>(&event)) {
      // After a failed Create there is no file, so chunks still arriving are dropped and not
      // counted.
      if (!file.IsOpen()) return std::nullopt;
      const RtsHold hold(machine.line);
      file.Append(chunk->bytes);
      blocks += static_cast<std::uint32_t>(chunk->bytes.size() / kRecordSize);
      ShowBlocksReceived(machine.screen, blocks);
    } else if (const auto* cut = std::get_if<FileCut>(&event)) {
      if (!file.IsOpen()) return std::nullopt;
      const RtsHold hold(machine.line);
      file.Cut(cut->length);
    }
    return std::nullopt;
  };
  const TransferEnded end = RunTransfer(line, receiver, receiver.Start(machine.clock->Now()), own);

  // A protocol end alone is not enough: without an open file or a name there is nothing to keep.
  bool completed = end.reason == EndReason::kCompleted && file.IsOpen() && announced;
  {
    const RtsHold hold(machine.line);
    if (completed && !file.Keep(downDir, announced->name)) {
      completed = false;
      failure = Sjis("ファイル作成 異常終了");
    }
    // After a successful Keep this finds no descriptor and no path; on every other end it removes
    // the temporary.
    file.Discard();
    // An end caused by the file itself is not logged.
    if (end.logLine && announced && failure.empty()) {
      UpDownLog(*machine.clock, program.ledger, program.config.config.logDir.View(),
                TransferDirection::kDownload, end.elapsed, announced->size, announced->name, completed);
    }
  }
  return {.ok = completed,
          .statusText = failure.empty() ? line.status : failure,
          .bytes = completed ? announced->size : line.bytesDone,
          .duration = end.elapsed};
}

}  // namespace rumo
