// vanhost, the demo host: answers calls on 127.0.0.1 and plays the host's
// side of the dialogue from a data file until SIGINT or SIGTERM.
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "host/host_data_file.h"
#include "host/host_server.h"

namespace {

using rumo::host::HostServer;

// The signal handler's only way to the server; set before the handlers are.
const HostServer* gStopTarget = nullptr;

// Runs in signal context, so it does nothing but pass the request on; with no target set the
// signal is swallowed.
void OnStopSignal(int) {
  if (gStopTarget != nullptr) gStopTarget->RequestStop();
}

constexpr const char* kUsage =
    "usage: vanhost --port N --data FILE [--transcript FILE]\n"
    "       vanhost --help | --version\n";

// The defaults mark what was not given: an empty data path is refused by ParseOptions, and an
// empty transcript path makes main write no transcript.
struct Options {
  std::uint16_t port = 0;
  std::string data;
  std::string transcript;
};

// Returns nullopt after printing why the command line is wrong.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  // Needed because 0 is a valid port: options.port alone can't tell "--port 0" from no port at
  // all.
  bool portGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name == "--help") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (name == "--version") {
      std::puts("vanhost " RUMO_VERSION);
      std::exit(0);
    }
    // An option that stands last, without its value, ends here too: "vanhost --port" has i + 1 ==
    // argc and is reported as an unexpected argument.
    if (i + 1 >= argc || (name != "--port" && name != "--data" && name != "--transcript")) {
      std::fprintf(stderr, "vanhost: unexpected argument \"%s\"\n%s", argv[i], kUsage);
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    if (name == "--port") {
      unsigned port = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
      // The end check refuses digits with a tail, such as "80x", where from_chars stops at the "x"
      // without an error. "-1" and an empty value fail inside from_chars, as an unsigned takes no
      // sign, and 70000 parses but is above 65535.
      if (error != std::errc() || end != value.data() + value.size() || port > 65535) {
        std::fprintf(stderr, "vanhost: the port must be a number from 0 to 65535, not \"%s\"\n", argv[i]);
        return std::nullopt;
      }
      options.port = static_cast<std::uint16_t>(port);
      portGiven = true;
    } else if (name == "--data") {
      options.data = value;
    } else {
      options.transcript = value;
    }
  }
  if (!portGiven || options.data.empty()) {
    std::fputs(kUsage, stderr);
    return std::nullopt;
  }
  return options;
}

void InstallStopSignals() {
  // The braces also zero sa_flags, so SA_RESTART is off and a blocking call that a signal
  // interrupts may return with EINTR instead of going on.
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  // A wrong command line ends with status 2, and a failure after it with 1, so a script can tell
  // them apart.
  if (!options) return 2;
  try {
    rumo::host::SteadyClock clock;
    // The data file is read before Listen, so a bad file ends the host before it takes a call. The
    // clock is declared first and so outlives the server.
    HostServer server(rumo::host::LoadHostData(options->data), clock);
    std::ofstream transcript;
    if (!options->transcript.empty()) {
      transcript.open(options->transcript, std::ios::trunc);
      if (!transcript) {
        std::fprintf(stderr, "vanhost: cannot write %s: %s\n", options->transcript.c_str(),
                     std::strerror(errno));
        return 1;
      }
      // Flushing after each entry keeps the file current while the host runs, so a reader can
      // follow it. The sink holds the stream by reference.
      server.SetTranscriptSink([&transcript](int call, const rumo::host::TranscriptEntry& entry) {
        transcript << rumo::host::FormatEntry(call, entry) << '\n' << std::flush;
      });
    }
    // The line printed below uses what Listen returns, not the option, which matters for port 0,
    // where the system picks the number.
    const std::uint16_t port = server.Listen(options->port);
    gStopTarget = &server;
    InstallStopSignals();
    std::printf("vanhost: listening on 127.0.0.1:%u\n", static_cast<unsigned>(port));
    // Run blocks until the host stops; without the flush, a program reading stdout through a pipe
    // would not see the port until then.
    std::fflush(stdout);
    server.Run();
    // Run is over, so a signal that comes from here on finds no target and does nothing.
    gStopTarget = nullptr;
    std::printf("vanhost: stopped after %d calls\n", server.CallsAnswered());
    return 0;
  } catch (const rumo::host::DataFileError& error) {
    // The handlers go from special to general: std::system_error is a std::exception, so the last
    // handler would take it if it stood first. Each one prints its reason and falls through to the
    // return of 1.
    std::fprintf(stderr, "vanhost: %s\n", error.what());
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "vanhost: cannot serve on 127.0.0.1:%u: %s\n", static_cast<unsigned>(options->port),
                 error.what());
  } catch (const std::exception& error) {
    // Whatever else fails ends the host with its reason, never with an abort.
    std::fprintf(stderr, "vanhost: %s\n", error.what());
  }
  return 1;
}
