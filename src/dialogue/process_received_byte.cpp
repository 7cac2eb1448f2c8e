// One received byte, in the order the host's text needs it: echo, capture of
// the line completed before, the new line, flow control; and a whole run of
// them, with the keys looked at once.
#include "dialogue/process_received_byte.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "dialogue/line_capture.h"
#include "dialogue/line_loss.h"
#include "dialogue/secret_echo.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

// Every CR adds an entry; a CR straight after a CR takes its entry back, so
// that a run of empty lines is kept once.
void StoreInScrollBack(Program& program) {
  ScrollBack& store = program.scrollBack;
  store.line[store.nextSlot].Assign(program.reception.currentLine.View().substr(0, kScrollBackWidth));
  store.number[store.nextSlot] = store.lineCount;
  ++store.nextSlot;
  // Browsing never reaches further back than the store holds.
  if (store.number[store.viewTop] <= store.lineCount - (kScrollBackSlots - 1)) {
    store.viewTop = static_cast<std::uint8_t>(store.viewTop + 4);
  }
  ++store.lineCount;
  if (program.reception.previousByte == kCr) {
    --store.nextSlot;
    --store.lineCount;
  }
  // The view stays where it is while the newest lines move on below it.
  Machine& machine = program.machine;
  if (program.run.scrollBackMode && !program.run.scrollBackHeld) {
    ShowScrollBackPosition(machine, LinesBack(store, CursorY(machine.screen)));
  }
}

void CompleteLine(Program& program) {
  ReceptionState& r = program.reception;
  r.lastLine = r.currentLine;
  r.lastLine += "\r\n";
  if (r.showHostText) StoreInScrollBack(program);
  r.currentLine.Clear();
}

}  // namespace

void ProcessReceivedByte(Program& program, CaptureRule rule) {
  ReceiveRing& ring = program.machine.line.ring;
  if (ring.Empty()) return;
  ReceptionState& r = program.reception;
  const std::uint8_t b = ring.Take();
  const bool lineEnd = b == kCr || b == kLf;
  const EchoStep echo = TakeSecretByte(program, b);
  if (b != kNul) {
    if (r.showHostText && !echo.held) program.machine.console.Put(b);
    if (!r.lastLine.Empty() && program.call.carrierPresent) CapturePendingLine(program, rule);
  }
  if (b == kCr) {
    NoteLineLostBeforeCr(program, rule);
    CompleteLine(program);
  } else if (b != kNul && !lineEnd && !echo.whole) {
    r.currentLine += static_cast<char>(b);
  }
  r.previousByte = b;
  KeepFlowControl(program);
}

namespace {

bool IsLineControl(std::uint8_t b) { return b == kNul || b == kLf || b == kCr; }

// Whether any of the eight bytes in word is below 14, as every line control
// is: the borrow of a byte below 14 sets its top bit, and a byte of 0x80 or
// more cannot pass as one.
bool HasByteBelow14(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kTops = 0x8080808080808080;
  return ((word - kOnes * 14) & ~word & kTops) != 0;
}

// The bytes before the first NUL, LF or CR, looked at eight at a time where
// none of the eight can be one.
std::size_t PlainLength(std::span<const std::uint8_t> bytes) {
  std::size_t n = 0;
  while (n < bytes.size()) {
    std::uint64_t word = 0;
    if (n + sizeof word <= bytes.size()) {
      std::memcpy(&word, bytes.data() + n, sizeof word);
      if (!HasByteBelow14(word)) {
        n += sizeof word;
        continue;
      }
    }
    if (IsLineControl(bytes[n])) break;
    ++n;
  }
  return n;
}

// Most of the host's text is plain bytes in the middle of a line: with no
// completed line waiting for capture and no secret's echo looked for, each of them
// is only shown and appended. Takes the plain bytes at the read index up to
// the next NUL, LF or CR (or the ring's end); false when none is taken.
bool TakePlainText(Program& program) {
  ReceptionState& r = program.reception;
  if (!r.secretEcho.text.Empty() || (!r.lastLine.Empty() && program.call.carrierPresent)) return false;
  ReceiveRing& ring = program.machine.line.ring;
  const std::span<const std::uint8_t> unread = ring.UnreadSpan();
  std::size_t n = PlainLength(unread);
  // A run that starts above the flow-control mark ends on it, so that RTS
  // drops where it would after each byte.
  const std::size_t fill = ring.Fill();
  if (fill > kFlowStopFill) n = std::min(n, fill - kFlowStopFill);
  if (n == 0) return false;
  const std::string_view text(reinterpret_cast<const char*>(unread.data()), n);
  if (r.showHostText) program.machine.console.Write(text);
  // Past 255 bytes the rest of the line is dropped.
  r.currentLine += text;
  r.previousByte = unread[n - 1];
  ring.Consume(n);
  KeepFlowControl(program);
  return true;
}

}  // namespace

// Checked after every byte (a run of plain bytes counts as one: nothing
// fills the ring meanwhile): a log write may have raised RTS while the ring
// was still nearly full, and the next byte drops it again.
void KeepFlowControl(Program& program) {
  ReceptionState& r = program.reception;
  Line& line = program.machine.line;
  if (line.ring.Fill() >= kFlowStopFill) {
    r.flowStopped = true;
    RtsOff(line);
  } else if (r.flowStopped) {
    r.flowStopped = false;
    RtsOn(line);
  }
}

void ProcessReceivedRun(Program& program) {
  ReceiveRing& ring = program.machine.line.ring;
  if (ring.Empty()) return;
  PollReceptionKeys(program);
  while (!ring.Empty()) {
    if (!TakePlainText(program)) ProcessReceivedByte(program);
  }
}

}  // namespace rumo
