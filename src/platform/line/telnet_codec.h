// TelnetCodec: the telnet protocol of the built-in modem's telnet calls as a
// pure state machine: the host's bytes in, the data bytes and the answers to
// its option negotiation out; and the DTE's bytes encoded for the host.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rumo {

// Protocol bytes and the options this side takes.
inline constexpr std::uint8_t kTelnetIac = 255;
inline constexpr std::uint8_t kTelnetDont = 254;
inline constexpr std::uint8_t kTelnetDo = 253;
inline constexpr std::uint8_t kTelnetWont = 252;
inline constexpr std::uint8_t kTelnetWill = 251;
inline constexpr std::uint8_t kTelnetSb = 250;
inline constexpr std::uint8_t kTelnetSe = 240;
inline constexpr std::uint8_t kTelnetBinary = 0;
inline constexpr std::uint8_t kTelnetSuppressGoAhead = 3;

class TelnetCodec {
 public:
  // Takes the host's bytes: their data bytes go to data (which has room for
  // in.size() bytes and may be in itself: a byte is written only where one
  // has been read), the answers to the host's requests are appended to
  // replies. Returns the count of data bytes. A command or a CR cut by the
  // end of in is completed by the next call.
  std::size_t Decode(std::span<const std::uint8_t> in, std::span<std::uint8_t> data, std::string& replies);

  // The DTE's bytes for the host, appended to wire: IAC doubled, and a CR
  // followed by NUL while this side does not send binary.
  void Encode(std::string_view bytes, std::string& wire) const;

  // The options in force: the host sends binary, this side sends binary.
  [[nodiscard]] bool HostSendsBinary() const { return options_[kTelnetBinary].host; }
  [[nodiscard]] bool SendsBinary() const { return options_[kTelnetBinary].ours; }

 private:
  enum class State { kData, kIac, kOption, kSubnegotiation, kSubnegotiationIac };
  struct Option {
    bool host = false;         // the host does it (it said WILL, this side DO)
    bool ours = false;         // this side does it (the host said DO, this side WILL)
    bool refusedHost = false;  // DONT has been said once
    bool refusedOurs = false;  // WONT has been said once
  };

  void Negotiate(std::uint8_t command, std::uint8_t option, std::string& replies);

  State state_ = State::kData;
  std::uint8_t command_ = 0;  // kOption: WILL, WONT, DO or DONT
  bool afterCr_ = false;      // the last data byte was a CR of a host that does not send binary
  std::array<Option, 256> options_{};
};

}  // namespace rumo
