/*
 * Reads the arguments against a table of options, each entry saying how it is matched and which
 * function takes its value. Those functions write into one CommandLine that is passed along, and
 * the parser keeps the first problem it meets while still reading on. Checks that concern the
 * arguments as a whole, such as a reservation that lacks a part, wait until the last argument has
 * been seen.
 */
#include "startup/command_line.h"

#include <array>

namespace rumo {
namespace {

constexpr const char* kUsage =
    "usage: rumo [-Thh:mm -Ann -Lnn] | --help | --version\n"
    "       rumo --run PATTERN --access-point N [--logout | --stay] [--headless] [--quiet]\n"
    "       rumo --digest [-o FILE] LOGFILE...\n"
    "The terminal and auto-pilot for the online service. RUMO must name the folder\n"
    "of the address list RUMO.USR; the settings live beside the program.\n"
    "\n"
    "A reserved start takes all three, in either case:\n"
    "  -Thh:mm  wait on the main screen until hh:mm (00:00 to 23:59; 07:30, not 7:30),\n"
    "  -Ann     then dial access point nn (1 to 10),\n"
    "  -Lnn     run pattern nn (1 to 20) and log out.\n"
    "--run starts pattern PATTERN (1 to 20) over access point N (1 to 10) now,\n"
    "logging out at its end (--stay: staying on line); --headless runs it without\n"
    "a terminal. It prints a summary (with --quiet only when the run failed), and\n"
    "the exit code says how it ended (README: \"Exit codes\").\n"
    "  --help     this text\n"
    "  --version  the program's version\n"
    "\n"
    "After each patrol a digest page of what is new goes into DIGEST/ of the LOG\n"
    "directory (RUMO_DIGEST=off turns it off); --digest writes one of whole logs\n"
    "to standard output, or to FILE.\n";

// A long option is the whole argument; a letter option is "-" and its letter
// in either case, with its value attached ("-A01").
enum class OptionForm { kLong, kLetter };

// A letter option's name must be in capitals here, because Matches raises the argument's letter
// but not the name's.
struct OptionEntry {
  std::string_view name;
  OptionForm form;
  // False when the value cannot be read.
  bool (*apply)(CommandLine& line, char letter, std::string_view value);
};

bool AskHelp(CommandLine& line, char, std::string_view) {
  line.request = CommandLineRequest::kHelp;
  return true;
}

bool AskVersion(CommandLine& line, char, std::string_view) {
  // Help outranks the version in either order: after --help this leaves the request alone, and a
  // later --help overwrites it.
  if (line.request != CommandLineRequest::kHelp) line.request = CommandLineRequest::kVersion;
  return true;
}

// Shared by the three letter options; the letter arrives as it was typed, so it may be small.
bool Reserve(CommandLine& line, char letter, std::string_view value) {
  return ReadReservationValue(letter, value, line.reservation);
}

constexpr std::array<OptionEntry, 5> kOptions = {{
    {"--help", OptionForm::kLong, &AskHelp},
    {"--version", OptionForm::kLong, &AskVersion},
    {"-T", OptionForm::kLetter, &Reserve},
    {"-A", OptionForm::kLetter, &Reserve},
    {"-L", OptionForm::kLetter, &Reserve},
}};

// Plain ASCII arithmetic, which does not depend on the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A long option must match exactly, so "--help=x" is unknown. A letter option matches on two
// characters: "-a01" finds "-A", and so does a bare "-a", whose empty value is then left for apply
// to judge.
bool Matches(const OptionEntry& option, std::string_view argument) {
  if (option.form == OptionForm::kLong) return argument == option.name;
  return argument.size() >= 2 && argument[0] == '-' && Upper(argument[1]) == option.name[1];
}

std::string Quoted(std::string_view argument) { return "\"" + std::string(argument) + "\""; }

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (const std::string_view argument : arguments) {
    const OptionEntry* found = nullptr;
    for (const OptionEntry& option : kOptions) {
      if (Matches(option, argument)) found = &option;
    }
    if (found == nullptr) {
      // The first problem is the one reported; reading goes on because a later --help or --version
      // still wins over it.
      if (line.problem.empty()) {
        line.problem =
            (argument.starts_with('-') ? "unknown option " : "unexpected argument ") + Quoted(argument);
      }
      continue;
    }
    const bool letter = found->form == OptionForm::kLetter;
    // "-T07:30" gives the letter T and the value "07:30"; a long option has no value.
    const std::string_view value = letter ? argument.substr(2) : std::string_view();
    // apply stands first in the condition so that it runs even when a problem is already noted;
    // --help has to be taken in that case too.
    if (!found->apply(line, letter ? argument[1] : '\0', value) && line.problem.empty()) {
      line.problem = "cannot read " + Quoted(argument);
    }
  }
  // Help and the version reserve nothing, whatever came with them.
  if (line.request != CommandLineRequest::kRun)
    return {.request = line.request, .reservation = {}, .problem = {}};
  const Reservation& r = line.reservation;
  // One part is enough to count as reserving: "-A01" alone is a problem, while no part at all is a
  // plain start.
  const bool reserving = r.hour != kNotReserved || r.accessPoint != kNotReserved || r.pattern != kNotReserved;
  if (line.problem.empty() && reserving && !Complete(r)) {
    line.problem = "a reserved start needs all of -T, -A and -L";
  }
  // With a problem noted, the parts that were read are dropped, so the caller never gets a
  // half-filled reservation.
  if (!line.problem.empty()) line.reservation = Reservation{};
  return line;
}

const char* CommandLineUsage() { return kUsage; }

}  // namespace rumo
