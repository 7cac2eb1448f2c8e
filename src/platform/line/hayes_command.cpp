// The AT command set of the built-in modem: a byte-driven reader for the
// command line and a table of the commands it understands.
#include "platform/line/hayes_command.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace rumo {

namespace {

constexpr std::string_view kIdentity = "RUMO virtual modem";

// Cursor over a command line.
struct CommandScanner {
  std::string_view text;
  std::size_t pos = 0;

  [[nodiscard]] bool AtEnd() const { return pos >= text.size(); }
  char Next() { return static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos++]))); }
  [[nodiscard]] bool PeekDigit() const {
    return !AtEnd() && std::isdigit(static_cast<unsigned char>(text[pos]));
  }
  [[nodiscard]] bool Peek(char c) const { return !AtEnd() && text[pos] == c; }
  // A decimal number (none reads as 0); nullopt when it exceeds limit.
  std::optional<int> Number(int limit) {
    int value = 0;
    while (PeekDigit()) {
      value = value * 10 + (text[pos++] - '0');
      if (value > limit) return std::nullopt;
    }
    return value;
  }
  void SkipBlanks() {
    while (!AtEnd() && text[pos] == ' ') ++pos;
  }
};

// Reads an optional flag digit 0 or 1 into flag.
bool Flag(CommandScanner& s, bool& flag) {
  const std::optional<int> n = s.Number(1);
  if (!n) return false;
  flag = *n == 1;
  return true;
}

// Sn=v sets a register, Sn? shows it.
bool Register(CommandScanner& s, HayesSettings& settings, HayesReply& reply) {
  const std::optional<int> reg = s.Number(255);
  if (!reg || s.AtEnd()) return false;
  if (s.Peek('?')) {
    ++s.pos;
    std::array<char, 4> value{};
    std::snprintf(value.data(), value.size(), "%03u", settings.registers[*reg]);
    reply.infoLines.emplace_back(value.data());
    return true;
  }
  if (!s.Peek('=')) return false;
  ++s.pos;
  const std::optional<int> v = s.Number(255);
  if (!v) return false;
  settings.registers[*reg] = static_cast<std::uint8_t>(*v);
  return true;
}

// Runs one command starting at letter; false for one not understood.
bool RunCommand(char letter, CommandScanner& s, HayesSettings& settings, HayesReply& reply) {
  switch (letter) {
    case 'E': return Flag(s, settings.echo);
    case 'V': return Flag(s, settings.verbose);
    case 'Q': return Flag(s, settings.quiet);
    case 'X': {
      const std::optional<int> n = s.Number(4);
      if (n) settings.resultSet = *n;
      return n.has_value();
    }
    case 'Z':
      s.Number(9);
      settings = DefaultHayesSettings();
      return true;
    case 'I':
      s.Number(9);
      reply.infoLines.emplace_back(kIdentity);
      return true;
    case 'S': return Register(s, settings, reply);
    case 'H': return s.Number(1).has_value();  // no call is up while commands are read
    case 'D':
      reply.dialString = std::string(s.text.substr(s.pos));
      s.pos = s.text.size();
      return true;
    // Speaker, modulation and dial-mode settings: accepted, without effect.
    case 'B':
    case 'L':
    case 'M':
    case 'N':
    case 'P':
    case 'T':
    case 'W':
    case 'Y': return s.Number(255).has_value();
    case '&':
    case '\\':
    case '%': {
      if (s.AtEnd()) return false;
      const char sub = s.Next();
      if (!std::isalpha(static_cast<unsigned char>(sub))) return false;
      if (letter == '&' && sub == 'F') settings = DefaultHayesSettings();
      return s.Number(255).has_value();
    }
    default: return false;
  }
}

}  // namespace

HayesSettings DefaultHayesSettings() {
  HayesSettings settings;
  settings.registers[kRegEscape] = '+';
  settings.registers[kRegCarriageReturn] = 13;
  settings.registers[kRegLineFeed] = 10;
  settings.registers[kRegBackspace] = 8;
  settings.registers[6] = 2;  // dial-tone wait
  settings.registers[kRegCarrierWait] = 50;
  settings.registers[8] = 2;    // comma pause
  settings.registers[9] = 6;    // carrier detect time
  settings.registers[10] = 14;  // carrier loss time
  settings.registers[11] = 95;  // tone duration
  settings.registers[12] = 50;  // escape guard time
  return settings;
}

HayesReply ExecuteCommandLine(HayesSettings& settings, std::string_view commands) {
  HayesReply reply;
  CommandScanner s{commands};
  for (s.SkipBlanks(); !s.AtEnd(); s.SkipBlanks()) {
    const char letter = s.Next();
    if (!RunCommand(letter, s, settings, reply)) {
      reply.result = HayesResult::kError;
      reply.dialString.reset();
      return reply;
    }
  }
  return reply;
}

namespace {

struct ResultName {
  HayesResult result;
  int code;
  std::string_view text;
};

constexpr std::array<ResultName, 5> kResultNames = {{
    {HayesResult::kOk, 0, "OK"},
    {HayesResult::kConnect, 1, "CONNECT"},
    {HayesResult::kNoCarrier, 3, "NO CARRIER"},
    {HayesResult::kError, 4, "ERROR"},
    {HayesResult::kBusy, 7, "BUSY"},
}};

// Numeric codes of CONNECT with a speed; other speeds give plain 1.
constexpr std::array<std::pair<std::uint32_t, int>, 4> kConnectCodes = {
    {{1200, 5}, {2400, 10}, {4800, 11}, {9600, 12}}};

// X0 to X2 have no BUSY: a busy line reads as NO CARRIER.
HayesResult InResultSet(HayesResult result, int resultSet) {
  return result == HayesResult::kBusy && resultSet < 3 ? HayesResult::kNoCarrier : result;
}

std::string Framed(const HayesSettings& settings, std::string_view text) {
  const char cr = static_cast<char>(settings.registers[kRegCarriageReturn]);
  const char lf = static_cast<char>(settings.registers[kRegLineFeed]);
  std::string out{cr, lf};
  out += text;
  out += cr;
  out += lf;
  return out;
}

}  // namespace

std::string HayesResultText(const HayesSettings& settings, HayesResult result, std::uint32_t dteSpeed) {
  if (settings.quiet) return {};
  result = InResultSet(result, settings.resultSet);
  const auto* name = std::find_if(kResultNames.begin(), kResultNames.end(),
                                  [result](const ResultName& n) { return n.result == result; });
  const bool withSpeed = result == HayesResult::kConnect && settings.resultSet >= 1;
  if (settings.verbose) {
    std::string text(name->text);
    if (withSpeed) {
      text += ' ';
      text += std::to_string(dteSpeed);
    }
    return Framed(settings, text);
  }
  int code = name->code;
  if (withSpeed) {
    const auto* c = std::find_if(kConnectCodes.begin(), kConnectCodes.end(),
                                 [dteSpeed](const auto& entry) { return entry.first == dteSpeed; });
    if (c != kConnectCodes.end()) code = c->second;
  }
  return std::to_string(code) + static_cast<char>(settings.registers[kRegCarriageReturn]);
}

std::string HayesInfoText(const HayesSettings& settings, std::string_view line) {
  return Framed(settings, line);
}

std::optional<HayesCommandLine> HayesCommandReader::Feed(std::uint8_t byte, const HayesSettings& settings) {
  const auto upper = static_cast<char>(std::toupper(byte));
  switch (state_) {
    case State::kIdle:
      if (upper == 'A') state_ = State::kGotA;
      return std::nullopt;
    case State::kGotA:
      if (upper == 'T') {
        line_ = {};
        state_ = State::kCollect;
      } else if (upper == '/') {
        state_ = State::kIdle;
        return lastLine_;
      } else if (upper != 'A') {
        state_ = State::kIdle;
      }
      return std::nullopt;
    case State::kCollect:
      if (byte == settings.registers[kRegCarriageReturn]) {
        state_ = State::kIdle;
        lastLine_ = line_;
        return line_;
      }
      if (byte == settings.registers[kRegBackspace]) {
        if (!line_.commands.empty()) line_.commands.pop_back();
      } else if (byte >= 0x20 && byte < 0x7F) {
        if (line_.commands.size() < kCommandLineLimit) {
          line_.commands += static_cast<char>(byte);
        } else {
          line_.tooLong = true;
        }
      }
      return std::nullopt;
  }
  return std::nullopt;
}

void HayesCommandReader::Reset() { state_ = State::kIdle; }

}  // namespace rumo
