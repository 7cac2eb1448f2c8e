// Host bytes through the matcher that hides a secret's echo, checked against
// a plain model: the bytes shown and the lines kept are the input without
// every repetition of the secret (left to right, NUL, CR and LF between its
// bytes allowed) and without the secret's first bytes that a line end or the
// end cuts off; no cut ever takes more than the line holds. The first byte
// is the secret's length (1..40), the secret's bytes follow it, then the host's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/reception_state.h"
#include "dialogue/secret_echo.h"

namespace {

bool IsControl(std::uint8_t b) { return b == 0 || b == '\r' || b == '\n'; }

void Check(bool ok) {
  if (!ok) std::abort();
}

// What the program shows and keeps: the matcher's steps applied to a screen
// and to lines of at most `room` bytes.
struct Sinks {
  std::string shown;
  std::vector<std::string> lines;
};

Sinks RunMatcher(std::string_view secret, std::string_view host, std::size_t room) {
  rumo::SecretEcho echo;
  echo.text = secret;
  Sinks sinks;
  std::string line;
  for (const char c : host) {
    const auto b = static_cast<std::uint8_t>(c);
    const bool intoLine = !IsControl(b) && line.size() < room;
    const rumo::EchoStep step = rumo::StepSecretEcho(echo, b, intoLine);
    Check(step.releasedFrom + step.released <= secret.size());
    sinks.shown += secret.substr(step.releasedFrom, step.released);
    Check(step.cut <= line.size());
    line.resize(line.size() - step.cut);
    if (!step.held && b != 0) sinks.shown += c;  // a NUL is neither shown nor kept
    if (b == '\r') {
      sinks.lines.push_back(line);
      line.clear();
    } else if (intoLine && !step.whole) {
      line += c;
    }
  }
  Check(echo.inLine <= line.size());
  line.resize(line.size() - echo.inLine);  // the watch ends
  sinks.lines.push_back(line);
  return sinks;
}

// The secret's longest first part, shorter than it, that ends the bytes.
std::size_t OpenStart(std::string_view secret, const std::string& bytes) {
  for (std::size_t k = std::min(secret.size() - 1, bytes.size()); k > 0; --k) {
    if (bytes.compare(bytes.size() - k, k, secret.substr(0, k)) == 0) return k;
  }
  return 0;
}

Sinks RunModel(std::string_view secret, std::string_view host) {
  std::vector<bool> hidden(host.size(), false);
  std::vector<std::size_t> since;  // the positions of the bytes after the last repetition, controls left out
  std::string bytes;
  const auto hideOpenStart = [&] {
    const std::size_t k = OpenStart(secret, bytes);
    for (std::size_t i = since.size() - k; i < since.size(); ++i) hidden[since[i]] = true;
  };
  for (std::size_t i = 0; i < host.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(host[i]);
    if (IsControl(b)) {
      if (b != 0) hideOpenStart();
      continue;
    }
    since.push_back(i);
    bytes += host[i];
    if (bytes.size() >= secret.size() &&
        bytes.compare(bytes.size() - secret.size(), secret.size(), secret) == 0) {
      for (std::size_t j = since.size() - secret.size(); j < since.size(); ++j) hidden[since[j]] = true;
      since.clear();
      bytes.clear();
    }
  }
  hideOpenStart();
  Sinks sinks;
  std::string line;
  for (std::size_t i = 0; i < host.size(); ++i) {
    if (hidden[i] || host[i] == '\0') continue;
    sinks.shown += host[i];
    if (host[i] == '\r') {
      sinks.lines.push_back(line);
      line.clear();
    } else if (!IsControl(static_cast<std::uint8_t>(host[i]))) {
      line += host[i];
    }
  }
  sinks.lines.push_back(line);
  return sinks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t length = std::min<std::size_t>(data[0] % 40 + 1, size - 1);
  std::string secret(reinterpret_cast<const char*>(data + 1), length);
  for (char& c : secret) {
    if (IsControl(static_cast<std::uint8_t>(c))) c = 'x';  // never in what the host takes
  }
  const std::string_view host(reinterpret_cast<const char*>(data + 1 + length), size - 1 - length);

  const Sinks model = RunModel(secret, host);
  const Sinks unbounded = RunMatcher(secret, host, host.size() + 1);
  Check(unbounded.shown == model.shown);
  Check(unbounded.lines == model.lines);
  // A line that fills up only loses bytes off its end.
  const Sinks bounded = RunMatcher(secret, host, 16);
  Check(bounded.shown == model.shown);
  return 0;
}
