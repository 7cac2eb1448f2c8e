// The sender over the line: the file's name, size and time stamp for the
// VFILE, its chunks read as the machine asks, the log line at the end.
#include "quickvan/transfer/quickvan_send.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <limits>
#include <string_view>

#include "core/rts_hold.h"
#include "platform/keys/stop_key.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/unique_fd.h"
#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/quickvan_sender.h"
#include "quickvan/transfer/transfer_line.h"
#include "quickvan/transfer/transfer_window.h"
#include "quickvan/transfer/updown_log.h"
#include "widgets/message_box.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

// Sends one regular file: its name, size and local modification time are fixed before the sender
// starts, and its contents are read only as the sender asks for them. Each ChunkWanted event leads
// to ReadChunk, and the step SupplyChunk returns goes back to RunTransfer to be applied. A file
// that cannot be sent goes through Refused before the transfer window is drawn. RunTransfer clears
// a STOP so that the closing bytes can go out, so the flag is raised again at the end for the
// caller.
FileStamp StampOf(std::time_t modified) {
  std::tm local{};
  localtime_r(&modified, &local);
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec};
}

// With no slash the whole path is the name; "/a/b.txt" gives "b.txt".
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns up to length bytes from offset; the result is shorter only when the file ends early.
std::string ReadChunk(int fd, const std::string& path, std::uint64_t offset, std::uint32_t length) {
  std::string chunk(length, '\0');
  std::size_t done = 0;
  while (done < length) {
    // The offset is given with each call, so no file position has to be kept between chunks, and a
    // partial read goes on from done.
    const ssize_t n = pread(fd, chunk.data() + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FatalIoErrorFromErrno(IoOperation::kRead, path);
    if (n == 0) break;  // shrunk meanwhile: the rest goes as NULs
    done += static_cast<std::size_t>(n);
  }
  chunk.resize(done);
  return chunk;
}

// Nothing can be sent: the box, and the host's transfer cancelled.
TransferResult Refused(Program& program, std::string_view utf8) {
  const std::string text = Sjis(utf8);
  MessageBox(program.machine, text, kRed);
  CancelHostTransfer(program);
  return {.ok = false, .statusText = text, .bytes = 0, .duration = 0};
}

}  // namespace

TransferResult QuickVanSend(Program& program, const std::string& path) {
  Machine& machine = program.machine;
  const UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  // The checks use the opened descriptor, so they hold for the same file that is read later, even
  // if the path is replaced meanwhile.
  if (!file.Valid() || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return Refused(program, "ファイルがありません");
  }
  // The VFILE's size is a 32-bit number.
  if (static_cast<std::uint64_t>(info.st_size) > std::numeric_limits<std::uint32_t>::max()) {
    // The comparison is made in 64 bits before the size is narrowed: 4294967295 bytes still pass,
    // one more is refused.
    return Refused(program, "ファイルが大きすぎます");
  }
  const OutgoingFile outgoing{.name = BaseName(path),
                              .size = static_cast<std::uint32_t>(info.st_size),
                              .stamp = StampOf(info.st_mtime)};

  const SavedScreenGuard screen(machine.screen);
  const std::string label = Sjis("送信ファイル:");
  DrawTransferWindow(machine.screen, label);
  ShowTransferFile(machine.screen, label, outgoing.name, outgoing.size);
  FlushKeys(machine);
  // A STOP raised before this point would otherwise end the new transfer at its first wait.
  ClearStop(program);

  QuickVanSender sender(outgoing, {.silenceLimit = kHostSilenceLimit});
  TransferLine line(program);
  const auto own = [&](const TransferEvent& event) -> std::optional<TransferStep> {
    const auto* wanted = std::get_if<ChunkWanted>(&event);
    // No other event needs a follow-up step here.
    if (wanted == nullptr) return std::nullopt;
    const std::string chunk = ReadChunk(file.Get(), path, wanted->offset, wanted->length);
    return sender.SupplyChunk(AsBytes(chunk), machine.clock->Now());
  };
  const TransferEnded end = RunTransfer(line, sender, sender.Start(machine.clock->Now()), own);

  const bool completed = end.reason == EndReason::kCompleted;
  if (end.logLine) {
    const RtsHold hold(machine.line);
    UpDownLog(*machine.clock, program.ledger, program.config.config.logDir.View(), TransferDirection::kUpload,
              end.elapsed, outgoing.size, outgoing.name, completed);
  }
  // A stop of the data phase stays for the caller, who may end its own step.
  if (line.stopped && end.logLine) gAbortRequested = true;
  // A complete transfer reports the size taken at the start, any other the bytes of the last
  // progress shown.
  return {.ok = completed,
          .statusText = line.status,
          .bytes = completed ? outgoing.size : line.bytesDone,
          .duration = end.elapsed};
}

}  // namespace rumo
