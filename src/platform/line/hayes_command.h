// The built-in modem's command state: the AT command line collected from the
// DTE byte by byte (bounded), and its execution against the modem's settings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rumo {

// Register numbers the modem itself reads.
inline constexpr int kRegEscape = 2;
inline constexpr int kRegCarriageReturn = 3;
inline constexpr int kRegLineFeed = 4;
inline constexpr int kRegBackspace = 5;
inline constexpr int kRegCarrierWait = 7;  // seconds to wait for the call to be answered

struct HayesSettings {
  bool echo = true;     // E
  bool verbose = true;  // V
  bool quiet = false;   // Q
  int resultSet = 4;    // X0..X4
  std::array<std::uint8_t, 256> registers{};
};

// The settings after ATZ, AT&F or power-on.
HayesSettings DefaultHayesSettings();

// The results this modem gives: it always has a dial tone and takes no calls.
enum class HayesResult { kOk, kConnect, kNoCarrier, kError, kBusy };

// What a command line asks of the modem beyond changing its settings.
struct HayesReply {
  std::vector<std::string> infoLines;  // ATI and ATSn? answers, before the result
  HayesResult result = HayesResult::kOk;
  std::optional<std::string> dialString;  // after D; the result then comes from the call
};

// Runs the commands after "AT" in order; the first that is not understood
// ends the line with ERROR (those before it have taken effect).
HayesReply ExecuteCommandLine(HayesSettings& settings, std::string_view commands);

// The result as the modem sends it: verbose between CR LF pairs, numeric
// followed by CR, nothing when quiet; CONNECT carries the DTE speed from X1 on.
std::string HayesResultText(const HayesSettings& settings, HayesResult result, std::uint32_t dteSpeed);
// An information line (ATI, ATSn?) between CR LF pairs.
std::string HayesInfoText(const HayesSettings& settings, std::string_view line);

// Longest command line kept after "AT"; longer ones answer ERROR.
inline constexpr std::size_t kCommandLineLimit = 255;

// Collects the DTE's bytes in command state: "AT" (either case) starts a
// line, BS takes back a byte, CR ends it; "A/" repeats the last line.
struct HayesCommandLine {
  std::string commands;  // the text after "AT"
  bool tooLong = false;  // cut at kCommandLineLimit: to be answered ERROR
};

class HayesCommandReader {
 public:
  // The complete command line when byte ended one.
  std::optional<HayesCommandLine> Feed(std::uint8_t byte, const HayesSettings& settings);
  // Forgets a half-typed line (the last line stays for "A/").
  void Reset();

 private:
  enum class State { kIdle, kGotA, kCollect };
  State state_ = State::kIdle;
  HayesCommandLine line_;
  HayesCommandLine lastLine_;
};

}  // namespace rumo
