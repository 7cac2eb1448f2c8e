// The telnet byte machine: IAC commands taken out of the data, options
// answered so that no answer ever answers an answer (a request that
// confirms what is in force gets none, a refusal is said once), and the
// network's CR NUL and doubled IAC undone and done.
#include "platform/line/telnet_codec.h"

namespace rumo {

namespace {

constexpr std::uint8_t kCr = '\r';

// BINARY carries Shift-JIS and Quick VAN's blocks as they are; SGA is the
// full-duplex line a modem gives. Everything else is refused.
bool Accepted(std::uint8_t option) { return option == kTelnetBinary || option == kTelnetSuppressGoAhead; }

void Reply(std::string& replies, std::uint8_t command, std::uint8_t option) {
  replies += static_cast<char>(kTelnetIac);
  replies += static_cast<char>(command);
  replies += static_cast<char>(option);
}

}  // namespace

std::size_t TelnetCodec::Decode(std::span<const std::uint8_t> in, std::span<std::uint8_t> data,
                                std::string& replies) {
  std::size_t n = 0;
  // Each byte is read before anything is written where it stood.
  for (const std::uint8_t b : in) {
    switch (state_) {
      case State::kData:
        if (b == kTelnetIac) {
          state_ = State::kIac;
        } else if (afterCr_ && b == 0) {
          afterCr_ = false;  // CR NUL: a CR alone
        } else {
          afterCr_ = b == kCr && !HostSendsBinary();
          data[n++] = b;
        }
        break;
      case State::kIac:
        state_ = State::kData;
        if (b == kTelnetIac) {
          afterCr_ = false;
          data[n++] = b;
        } else if (b >= kTelnetWill) {
          command_ = b;
          state_ = State::kOption;
        } else if (b == kTelnetSb) {
          state_ = State::kSubnegotiation;
        }
        // Any other command (NOP, GA, DM, AYT ...) carries nothing for the DTE.
        break;
      case State::kOption:
        Negotiate(command_, b, replies);
        state_ = State::kData;
        break;
      case State::kSubnegotiation:
        // A subnegotiation is skipped to its IAC SE, whatever its length.
        if (b == kTelnetIac) state_ = State::kSubnegotiationIac;
        break;
      case State::kSubnegotiationIac: state_ = b == kTelnetSe ? State::kData : State::kSubnegotiation; break;
    }
  }
  return n;
}

void TelnetCodec::Negotiate(std::uint8_t command, std::uint8_t option, std::string& replies) {
  Option& o = options_[option];
  // A request for one side: taken and confirmed once, or refused once.
  const auto request = [&](bool& on, bool& refused, std::uint8_t yes, std::uint8_t no) {
    if (Accepted(option)) {
      if (!on) Reply(replies, yes, option);
      on = true;
    } else if (!refused) {
      refused = true;
      Reply(replies, no, option);
    }
  };
  // A side switched off: confirmed when it was on.
  const auto withdraw = [&](bool& on, std::uint8_t no) {
    if (on) Reply(replies, no, option);
    on = false;
  };
  switch (command) {
    case kTelnetWill: request(o.host, o.refusedHost, kTelnetDo, kTelnetDont); return;
    case kTelnetWont: withdraw(o.host, kTelnetDont); return;
    case kTelnetDo: request(o.ours, o.refusedOurs, kTelnetWill, kTelnetWont); return;
    case kTelnetDont: withdraw(o.ours, kTelnetWont); return;
    default: return;
  }
}

void TelnetCodec::Encode(std::string_view bytes, std::string& wire) const {
  for (const char c : bytes) {
    wire += c;
    if (static_cast<std::uint8_t>(c) == kTelnetIac) {
      wire += c;
    } else if (c == kCr && !SendsBinary()) {
      wire += '\0';
    }
  }
}

}  // namespace rumo
