/*
 * Turns a DOS-style command line into an argv and runs it through the program's spawner.
 * RunInterpreter reads the environment, InterpreterArgv picks the interpreter and strips the run
 * switch, and the held log lines go out before the spawn. Text after the switch reaches "-c" as it
 * stands, so callers pass paths through QuoteForShell first.
 */
#include "programs/run_interpreter.h"

#include <cstdlib>

#include "core/held_log_lines.h"
#include "core/spawner.h"
#include "core/stop_key_handed_back.h"

namespace rumo {
namespace {

constexpr std::string_view kDefaultInterpreter = "/bin/sh";

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

std::string_view SkipBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// "/c" or "/C" as a word of its own.
bool StartsWithRunSwitch(std::string_view text) {
  // "/C QV.EXE" passes, "/cd" does not and stays a command.
  return text.size() >= 2 && text[0] == '/' && (text[1] == 'c' || text[1] == 'C') &&
         (text.size() == 2 || text[2] == ' ');
}

}  // namespace

std::vector<std::string> InterpreterArgv(const char* comspec, const char* shell,
                                         std::string_view commandLine) {
  const std::string interpreter = IsSet(comspec) ? comspec : std::string(kDefaultInterpreter);
  std::string_view command = SkipBlanks(commandLine);
  if (command.empty()) return {IsSet(shell) ? shell : interpreter};
  // A bare "/c" ends as "-c" with an empty command, not as the interactive shell above.
  if (StartsWithRunSwitch(command)) command = SkipBlanks(command.substr(2));
  return {interpreter, "-c", std::string(command)};
}

std::string QuoteForShell(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so the word is closed, an escaped quote added
      // and the word reopened: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}

int RunInterpreter(Program& program, std::string_view commandLine) {
  if (program.spawner == nullptr) return kNotStarted;
  const std::vector<std::string> argv =
      InterpreterArgv(std::getenv("COMSPEC"), std::getenv("SHELL"), commandLine);
  // The program may read the logs: it finds what they still held in them.
  WriteDeferredLines(program);
  // Must stay a named local, so that it lives until Run has returned.
  const StopKeyHandedBack handedBack(program.machine.stopKey);
  return program.spawner->Run(argv);
}

}  // namespace rumo
