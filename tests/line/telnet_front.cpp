// The telnet front end of the tests: its requests, its encoding of the
// host's output and its decoding of the caller's bytes.
#include "line/telnet_front.h"

#include <algorithm>

namespace rumo {
namespace {

constexpr std::uint8_t kEcho = 1;
constexpr std::uint8_t kTerminalType = 24;
constexpr std::uint8_t kWindowSize = 31;
constexpr std::uint8_t kNop = 241;

std::string Command(std::uint8_t command, std::uint8_t option) {
  return {static_cast<char>(kTelnetIac), static_cast<char>(command), static_cast<char>(option)};
}

}  // namespace

// The order mirrors the requests in Dial: DO terminal type gets WONT, WILL echo gets DONT, WILL
// suppress-go-ahead gets DO, DO window size gets WONT. Reordering the requests there means
// reordering these.
std::string TelnetFront::ExpectedAnswers() const {
  std::string answers = Command(kTelnetWont, kTerminalType) + Command(kTelnetDont, kEcho) +
                        Command(kTelnetDo, kTelnetSuppressGoAhead) + Command(kTelnetWont, kWindowSize);
  // The verbs cross over: the front's WILL BINARY is answered with DO, and its DO BINARY with
  // WILL.
  if (binary_) answers += Command(kTelnetDo, kTelnetBinary) + Command(kTelnetWill, kTelnetBinary);
  return answers;
}

ModemConnection::Status TelnetFront::Dial(std::string_view number, Micros now) {
  const Status status = host_.Dial(number, now);
  // A fresh codec and empty buffers keep options and leftover bytes of an earlier call out of this
  // one. This happens whatever status the host's dial gave.
  caller_ = TelnetCodec();
  toHost_.clear();
  wire_.clear();
  out_ = Command(kTelnetDo, kTerminalType) + Command(kTelnetWill, kEcho) +
         Command(kTelnetWill, kTelnetSuppressGoAhead) + Command(kTelnetDo, kWindowSize);
  if (binary_) out_ += Command(kTelnetWill, kTelnetBinary) + Command(kTelnetDo, kTelnetBinary);
  // "Send your terminal type", asked before the answer came; and a no-op.
  out_ += std::string{static_cast<char>(kTelnetIac),    static_cast<char>(kTelnetSb),
                      static_cast<char>(kTerminalType), '\x01',
                      static_cast<char>(kTelnetIac),    static_cast<char>(kTelnetSe),
                      static_cast<char>(kTelnetIac),    static_cast<char>(kNop)};
  return status;
}

// The record in wire_ stays, so a test can still read it after the call; the next Dial clears it.
void TelnetFront::HangUp() {
  host_.HangUp();
  out_.clear();
  toHost_.clear();
}

std::size_t TelnetFront::Send(std::string_view bytes, Micros now) {
  PassToHost(now);
  // While earlier decoded bytes still wait for the host, nothing new is taken. Returning before
  // wire_ grows keeps a retried send from being recorded twice.
  if (!toHost_.empty() || bytes.empty()) return 0;
  wire_ += bytes;
  std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  std::string ignored;  // the front asked first: it does not answer answers
  // Decoding in place shares one buffer for input and output; n counts the decoded bytes, and what
  // lies after them is stale.
  const std::size_t n = caller_.Decode(data, data, ignored);
  toHost_.append(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
  PassToHost(now);
  // The codec has used up the raw bytes, so all count as sent even if the host took only some; the
  // rest waits in toHost_.
  return bytes.size();
}

std::size_t TelnetFront::Receive(std::span<std::uint8_t> room, Micros now) {
  // The host is read only once out_ is drained, so the option requests from Dial reach the caller
  // before any host output.
  if (out_.empty() && !room.empty()) {
    // Encoding at most doubles a byte.
    std::vector<std::uint8_t> raw(std::max<std::size_t>(1, room.size() / 2));
    // Room for 5 reads at most 2 raw bytes, 4 when encoded. Room for 1 still reads 1, and a second
    // encoded byte then stays in out_ for the next call.
    const std::size_t n = host_.Receive(raw, now);
    // The caller's DO BINARY makes this side send binary.
    const bool binary = caller_.SendsBinary();
    for (std::size_t i = 0; i < n; ++i) {
      out_ += static_cast<char>(raw[i]);
      if (raw[i] == kTelnetIac) {
        out_ += static_cast<char>(kTelnetIac);
      } else if (raw[i] == '\r' && !binary && (i + 1 == n || raw[i + 1] != '\n')) {
        out_ += '\0';
      }
    }
  }
  const std::size_t n = std::min(room.size(), out_.size());
  std::copy_n(out_.begin(), n, room.begin());
  out_.erase(0, n);
  return n;
}

Micros TelnetFront::PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) {
  const Micros deadline = host_.PrepareWait(fds, receive && out_.empty(), send || !toHost_.empty(), now);
  // Bytes already in out_ wake no descriptor, so the deadline becomes now and the caller does not
  // sleep on them.
  return receive && !out_.empty() ? now : deadline;
}

void TelnetFront::PassToHost(Micros now) {
  // Only the part the host took is erased; the remainder keeps its order and is offered again at
  // the next Send.
  if (!toHost_.empty()) toHost_.erase(0, host_.Send(toHost_, now));
}

}  // namespace rumo
