#include "platform/machine/keyboard.h"

#include <algorithm>
#include <array>

#include "platform/keys/stop_key.h"
#include "platform/machine/machine.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

constexpr std::size_t kReadChunk = 64;
// FlushKeys reads what the terminal holds in at most this many chunks, so a
// flood of input cannot keep it from returning.
constexpr int kFlushRounds = 16;

// The labels DOS shows on the key row for F1..F10.
constexpr std::array<const char*, kFunctionKeys> kFunctionKeyLabels = {
    "切断 ", "設定 ", "外部 ", "閲覧 ", "DOS  ", "PAD編", "ﾒﾆｭｰ ", "Tran ", "支援 ", "終了 ",
};

bool IsEditKeyCode(std::uint8_t code) { return code >= 'B' && code <= 'L'; }

// Terminal bytes that may be read now: bytes the decoder holds may still
// become keys, so room is kept for them.
std::size_t ReadRoom(const Keyboard& keyboard) {
  const std::size_t room = KeyQueueRoom(keyboard.queue);
  return room > keyboard.decoder.pendingLength ? room - keyboard.decoder.pendingLength : 0;
}

// A decoded key as DOS would queue it; a key without a definition in force
// gives nothing.
void Accept(Machine& machine, const KeyEvent& event, Micros now) {
  Keyboard& keyboard = machine.keyboard;
  if (event.stop) {
    gAbortRequested = true;
    ++gStopsPressed;
    machine.console.Put(kBel);
    return;
  }
  if (event.length == 2 && event.bytes[0] == kProgramKeyMarker) {
    const bool defined =
        IsEditKeyCode(event.bytes[1]) ? keyboard.editKeysDefined : keyboard.functionKeysDefined;
    if (!defined) return;
  }
  // Reading keeps room for every key, so this only guards that a marker
  // never stands in the queue without its code letter.
  if (KeyQueueRoom(keyboard.queue) < event.length) return;
  if (event.length == 1 && event.bytes[0] == kEsc) keyboard.lastEscape = now;
  for (std::size_t i = 0; i < event.length; ++i) {
    PushKey(keyboard.queue, QueuedKey{event.bytes[i], event.shifted});
  }
}

}  // namespace

std::size_t CollectKeys(Machine& machine) {
  Keyboard& keyboard = machine.keyboard;
  const Micros now = machine.clock->Now();
  keyboard.collectedAt = now;
  const KeySink sink = [&](const KeyEvent& event) { Accept(machine, event, now); };
  ExpireKeySequence(keyboard.decoder, now, sink);
  if (machine.keys == nullptr) return 0;
  std::size_t total = 0;
  for (;;) {
    std::array<std::uint8_t, kReadChunk> chunk{};
    const std::size_t n =
        machine.keys->Read(std::span(chunk).first(std::min(ReadRoom(keyboard), chunk.size())));
    if (n == 0) return total;
    DecodeKeys(keyboard.decoder, std::span(chunk).first(n), now, sink);
    total += n;
  }
}

int KeyboardFd(const Machine& machine) {
  if (machine.keys == nullptr || ReadRoom(machine.keyboard) == 0) return -1;
  return machine.keys->Fd();
}

Micros KeyboardDue(const Machine& machine) {
  Micros due = KeySequenceDue(machine.keyboard.decoder);
  if (machine.keys != nullptr && ReadRoom(machine.keyboard) > 0) {
    due = std::min(due, machine.keys->NextArrival());
  }
  return due;
}

void FlushKeys(Machine& machine) {
  Keyboard& keyboard = machine.keyboard;
  for (int round = 0; round < kFlushRounds; ++round) {
    keyboard.queue = KeyQueue{};
    if (CollectKeys(machine) == 0) break;
  }
  keyboard.queue = KeyQueue{};
  keyboard.decoder = KeyDecoder{};
}

bool KeyboardIdle(const Machine& machine) {
  const Keyboard& keyboard = machine.keyboard;
  return keyboard.queue.count == 0 && keyboard.collectedAt - keyboard.lastEscape >= kEscHeldFor;
}

void SaveKeyDefinitions(Machine& machine) { machine.keyboard.savedLabels = machine.console.KeyRowLabels(); }

void RestoreKeyDefinitions(Machine& machine) {
  Keyboard& keyboard = machine.keyboard;
  keyboard.functionKeysDefined = false;
  keyboard.editKeysDefined = false;
  machine.console.SetKeyLabels(keyboard.savedLabels);
  if (machine.display != nullptr) machine.display->Suspend();
}

void DefineFunctionKeys(Machine& machine) {
  if (machine.display != nullptr) machine.display->Resume();
  KeyLabels labels;
  for (int k = 0; k < kFunctionKeys; ++k) labels[k] = KeyLabel(Sjis(kFunctionKeyLabels[k]));
  machine.keyboard.functionKeysDefined = true;
  machine.console.SetKeyLabels(labels);
  ClearScreen(machine.console);
}

void DefineEditKeys(Machine& machine) { machine.keyboard.editKeysDefined = true; }

}  // namespace rumo
