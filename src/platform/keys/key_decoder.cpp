#include "platform/keys/key_decoder.h"

#include <iconv.h>

#include <array>
#include <utility>

#include "platform/utilities/control_bytes.h"

namespace rumo {
namespace {

enum class Intro : std::uint8_t { kCsi, kSs3, kLinux };

// Codes beyond the DOS code letters: keys that do not reach the key queue.
constexpr char kStopCode = 1;       // Linux console Pause
constexpr char kShiftNextCode = 2;  // Shift+Tab, the stand-in for holding SHIFT

struct KeySequence {
  Intro intro;
  std::uint8_t final;
  int number;  // first parameter; 0 when the sequence has none
  char code;   // the code letter after 0xFD
  bool shifted;
};

// F1..F10 give "1".."9", "A"; with SHIFT "M".."V".
constexpr auto kSequences = std::to_array<KeySequence>({
    // Cursor keys, Home and End, in both cursor modes; rxvt's SHIFT+arrows.
    {Intro::kCsi, 'A', 0, 'F', false},
    {Intro::kCsi, 'B', 0, 'I', false},
    {Intro::kCsi, 'C', 0, 'H', false},
    {Intro::kCsi, 'D', 0, 'G', false},
    {Intro::kCsi, 'H', 0, 'J', false},
    {Intro::kCsi, 'F', 0, 'K', false},
    {Intro::kSs3, 'A', 0, 'F', false},
    {Intro::kSs3, 'B', 0, 'I', false},
    {Intro::kSs3, 'C', 0, 'H', false},
    {Intro::kSs3, 'D', 0, 'G', false},
    {Intro::kSs3, 'H', 0, 'J', false},
    {Intro::kSs3, 'F', 0, 'K', false},
    {Intro::kCsi, 'a', 0, 'F', true},
    {Intro::kCsi, 'b', 0, 'I', true},
    {Intro::kCsi, 'c', 0, 'H', true},
    {Intro::kCsi, 'd', 0, 'G', true},
    // F1..F4: xterm's SS3 form, its CSI form with a modifier ("CSI 1;2P"), and F1..F5 of the Linux console.
    {Intro::kSs3, 'P', 0, '1', false},
    {Intro::kSs3, 'Q', 0, '2', false},
    {Intro::kSs3, 'R', 0, '3', false},
    {Intro::kSs3, 'S', 0, '4', false},
    {Intro::kCsi, 'P', 1, '1', false},
    {Intro::kCsi, 'Q', 1, '2', false},
    {Intro::kCsi, 'R', 1, '3', false},
    {Intro::kCsi, 'S', 1, '4', false},
    {Intro::kLinux, 'A', 0, '1', false},
    {Intro::kLinux, 'B', 0, '2', false},
    {Intro::kLinux, 'C', 0, '3', false},
    {Intro::kLinux, 'D', 0, '4', false},
    {Intro::kLinux, 'E', 0, '5', false},
    // The VT220 editing keys, with the Linux console's and rxvt's Home and End.
    {Intro::kCsi, '~', 1, 'J', false},
    {Intro::kCsi, '~', 2, 'D', false},
    {Intro::kCsi, '~', 3, 'E', false},
    {Intro::kCsi, '~', 4, 'K', false},
    {Intro::kCsi, '~', 5, 'B', false},
    {Intro::kCsi, '~', 6, 'C', false},
    {Intro::kCsi, '~', 7, 'J', false},
    {Intro::kCsi, '~', 8, 'K', false},
    // F1..F10 as numbered keys.
    {Intro::kCsi, '~', 11, '1', false},
    {Intro::kCsi, '~', 12, '2', false},
    {Intro::kCsi, '~', 13, '3', false},
    {Intro::kCsi, '~', 14, '4', false},
    {Intro::kCsi, '~', 15, '5', false},
    {Intro::kCsi, '~', 17, '6', false},
    {Intro::kCsi, '~', 18, '7', false},
    {Intro::kCsi, '~', 19, '8', false},
    {Intro::kCsi, '~', 20, '9', false},
    {Intro::kCsi, '~', 21, 'A', false},
    // F11..F20 of the VT220 are SHIFT+F1..F10 on rxvt and the Linux console.
    {Intro::kCsi, '~', 23, 'M', true},
    {Intro::kCsi, '~', 24, 'N', true},
    {Intro::kCsi, '~', 25, 'O', true},
    {Intro::kCsi, '~', 26, 'P', true},
    {Intro::kCsi, '~', 28, 'Q', true},
    {Intro::kCsi, '~', 29, 'R', true},
    {Intro::kCsi, '~', 31, 'S', true},
    {Intro::kCsi, '~', 32, 'T', true},
    {Intro::kCsi, '~', 33, 'U', true},
    {Intro::kCsi, '~', 34, 'V', true},
    // The Linux console's Pause, and SHIFT+Tab.
    {Intro::kCsi, 'P', 0, kStopCode, false},
    {Intro::kCsi, 'Z', 0, kShiftNextCode, true},
});

const KeySequence* FindSequence(Intro intro, std::uint8_t finalByte, int number) {
  const auto match = [&](int n) -> const KeySequence* {
    for (const KeySequence& s : kSequences) {
      if (s.intro == intro && s.final == finalByte && s.number == n) return &s;
    }
    return nullptr;
  };
  const KeySequence* key = match(number);
  // xterm puts a 1 before a modifier: "CSI 1;2A" is SHIFT+up.
  return key == nullptr && number == 1 ? match(0) : key;
}

// F1..F10's code letter with SHIFT held.
char ShiftedCode(char code) {
  if (code >= '1' && code <= '9') return static_cast<char>('M' + (code - '1'));
  return code == 'A' ? 'V' : code;
}

// The Shift-JIS bytes of one UTF-8 character: 0 when CP932 has none, or
// when the result is a byte that no typed character may give (the marker).
std::size_t CharToSjis(std::span<const std::uint8_t> utf8, std::array<std::uint8_t, 2>& out) {
  // Opened once: a conversion descriptor is a cache, not program state.
  static iconv_t cd = iconv_open("CP932", "UTF-8");
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv's error value
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  std::array<char, 8> buffer{};
  char* in = const_cast<char*>(reinterpret_cast<const char*>(utf8.data()));
  std::size_t inLeft = utf8.size();
  char* outPtr = buffer.data();
  std::size_t outLeft = buffer.size();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return 0;
  const auto n = static_cast<std::size_t>(outPtr - buffer.data());
  const auto first = static_cast<std::uint8_t>(buffer[0]);
  const bool single = n == 1 && (first < 0x80 || (first >= 0xA1 && first <= 0xDF));
  const bool pair = n == 2 && ((first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC));
  if (!single && !pair) return 0;
  out = {first, static_cast<std::uint8_t>(n == 2 ? buffer[1] : 0)};
  return n;
}

// Bytes of the UTF-8 character a lead byte starts; 0 for no lead byte.
std::uint8_t Utf8Length(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

void Reset(KeyDecoder& d) {
  d.state = KeyDecoderState::kGround;
  d.pendingLength = 0;
  d.overlong = false;
}

void Emit(KeyDecoder& d, const KeySink& sink, std::array<std::uint8_t, 2> bytes, std::uint8_t length,
          bool shifted) {
  KeyEvent event{bytes, length, shifted || d.shiftNext, false};
  d.shiftNext = false;
  sink(event);
}

void EmitByte(KeyDecoder& d, const KeySink& sink, std::uint8_t byte) { Emit(d, sink, {byte, 0}, 1, false); }

// The first two numbers of a CSI or SS3 parameter string ("11;2"); false
// for private parameters or intermediates, which no key sends.
bool ReadParameters(std::span<const std::uint8_t> text, int& number, int& modifier) {
  std::array<int, 2> values{};
  std::size_t field = 0;
  for (const std::uint8_t c : text) {
    if (c == ';') {
      if (++field == 2) break;
    } else if (c >= '0' && c <= '9') {
      if (values[field] < 1000) values[field] = values[field] * 10 + (c - '0');
    } else {
      return false;
    }
  }
  number = values[0];
  modifier = values[1];
  return true;
}

// A complete sequence: its key if the table knows it, else nothing at all.
void FinishSequence(KeyDecoder& d, Intro intro, std::uint8_t finalByte, const KeySink& sink) {
  const std::size_t introLength = intro == Intro::kLinux ? 3 : 2;
  int number = 0;
  int modifier = 0;
  const bool plain = ReadParameters(std::span(d.pending).subspan(introLength, d.pendingLength - introLength),
                                    number, modifier);
  const bool overlong = d.overlong;
  Reset(d);
  if (!plain || overlong) return;
  // Old xterms put the modifier alone after SS3: "ESC O 2 Q" is SHIFT+F2.
  if (intro == Intro::kSs3) modifier = std::exchange(number, 0);
  // xterm's modifier parameter is 1 + a bit mask whose bit 0 is SHIFT.
  bool shift = modifier >= 2 && ((modifier - 1) & 1) != 0;
  // rxvt ends its SHIFT, CTRL and CTRL+SHIFT variants of "CSI n~" with $, ^ and @.
  if (intro == Intro::kCsi && (finalByte == '$' || finalByte == '@' || finalByte == '^') && number > 0) {
    shift = shift || finalByte != '^';
    finalByte = '~';
  }
  const KeySequence* key = FindSequence(intro, finalByte, number);
  if (key == nullptr) return;
  if (key->code == kStopCode) {
    sink(KeyEvent{{}, 0, false, true});
  } else if (key->code == kShiftNextCode) {
    d.shiftNext = true;
  } else {
    Emit(d, sink, {kProgramKeyMarker, static_cast<std::uint8_t>(shift ? ShiftedCode(key->code) : key->code)},
         2, shift || key->shifted);
  }
}

void Hold(KeyDecoder& d, std::uint8_t byte) { d.pending[d.pendingLength++] = byte; }

void Ground(KeyDecoder& d, std::uint8_t byte, Micros now, const KeySink& sink) {
  if (byte == kEsc) {
    d.state = KeyDecoderState::kAfterEscape;
    d.escapeSince = now;
    Hold(d, byte);
  } else if (const std::uint8_t length = Utf8Length(byte); length > 0) {
    d.state = KeyDecoderState::kUtf8;
    d.utf8Length = length;
    Hold(d, byte);
  } else if (byte == kRubout) {
    EmitByte(d, sink, kBs);  // the terminal's Backspace is the PC-9801's BS
  } else if (byte != 0 && byte < 0x80) {
    EmitByte(d, sink, byte);  // NUL is "no key" to DOS and never a key here
  }
  // Any other byte >= 0x80 is no UTF-8 character start: dropped.
}

void Utf8(KeyDecoder& d, std::uint8_t byte, Micros now, const KeySink& sink) {
  if ((byte & 0xC0) != 0x80) {
    Reset(d);  // a broken character is dropped; the byte starts afresh
    Ground(d, byte, now, sink);
    return;
  }
  Hold(d, byte);
  if (d.pendingLength < d.utf8Length) return;
  std::array<std::uint8_t, 2> sjis{};
  const std::size_t n = CharToSjis(std::span(d.pending).first(d.pendingLength), sjis);
  Reset(d);
  if (n > 0) Emit(d, sink, sjis, static_cast<std::uint8_t>(n), false);
}

void Escape(KeyDecoder& d, std::uint8_t byte, Micros now, const KeySink& sink) {
  if (byte == '[' || byte == 'O') {
    d.state = byte == '[' ? KeyDecoderState::kCsi : KeyDecoderState::kSs3;
    Hold(d, byte);
    return;
  }
  // ESC and a key together (ALT+key, or ESC typed twice): ESC, then the key.
  Reset(d);
  EmitByte(d, sink, kEsc);
  Ground(d, byte, now, sink);
}

void Sequence(KeyDecoder& d, std::uint8_t byte, Micros now, const KeySink& sink) {
  if (d.state == KeyDecoderState::kCsi && d.pendingLength == 2 && byte == '[') {
    d.state = KeyDecoderState::kLinuxFunction;
    Hold(d, byte);
    return;
  }
  const Intro intro = d.state == KeyDecoderState::kCsi   ? Intro::kCsi
                      : d.state == KeyDecoderState::kSs3 ? Intro::kSs3
                                                         : Intro::kLinux;
  const bool rxvtFinal = intro == Intro::kCsi && byte == '$';
  // Parameter and intermediate bytes; the Linux console's "ESC [ [" takes none.
  const bool parameter = byte >= 0x20 && byte <= 0x3F && !rxvtFinal;
  if (parameter && intro != Intro::kLinux) {
    // No key is this long: the rest is read up to its end and dropped.
    if (d.pendingLength == kMaxKeySequence) {
      d.overlong = true;
    } else {
      Hold(d, byte);
    }
    return;
  }
  if ((byte >= 0x40 && byte <= 0x7E) || rxvtFinal) {
    FinishSequence(d, intro, byte, sink);
    return;
  }
  // Not a key sequence after all: dropped, and the byte taken on its own.
  Reset(d);
  Ground(d, byte, now, sink);
}

}  // namespace

void DecodeKeys(KeyDecoder& decoder, std::span<const std::uint8_t> bytes, Micros now, const KeySink& sink) {
  for (const std::uint8_t byte : bytes) {
    switch (decoder.state) {
      case KeyDecoderState::kGround: Ground(decoder, byte, now, sink); break;
      case KeyDecoderState::kUtf8: Utf8(decoder, byte, now, sink); break;
      case KeyDecoderState::kAfterEscape: Escape(decoder, byte, now, sink); break;
      case KeyDecoderState::kCsi:
      case KeyDecoderState::kSs3:
      case KeyDecoderState::kLinuxFunction: Sequence(decoder, byte, now, sink); break;
    }
  }
}

void ExpireKeySequence(KeyDecoder& decoder, Micros now, const KeySink& sink) {
  if (now < KeySequenceDue(decoder)) return;
  const std::array<std::uint8_t, kMaxKeySequence> held = decoder.pending;
  const std::size_t length = decoder.pendingLength;
  Reset(decoder);
  EmitByte(decoder, sink, kEsc);
  for (std::size_t i = 1; i < length; ++i) EmitByte(decoder, sink, held[i]);
}

Micros KeySequenceDue(const KeyDecoder& decoder) {
  switch (decoder.state) {
    case KeyDecoderState::kAfterEscape:
    case KeyDecoderState::kCsi:
    case KeyDecoderState::kSs3:
    case KeyDecoderState::kLinuxFunction: return decoder.escapeSince + kEscDelay;
    case KeyDecoderState::kGround:
    case KeyDecoderState::kUtf8: break;
  }
  return kForever;
}

}  // namespace rumo
