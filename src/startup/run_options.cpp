#include "startup/run_options.h"

#include <array>
#include <charconv>

#include "config/apt_record.h"
#include "config/host_record.h"

namespace rumo {
namespace {

// Which options were given, for the rules between them.
enum Given : unsigned {
  kRunGiven = 1,
  kAccessPointGiven = 2,
  kLogoutGiven = 4,
  kStayGiven = 8,
  kHeadlessGiven = 16,
};

struct RunOption {
  std::string_view name;
  Given given;
  int min = 0;  // min and max 0: a switch without a value
  int max = 0;
  void (*set)(RunRequest&, int value);
};

constexpr std::array kOptions = {
    RunOption{"--run", kRunGiven, 1, kRunPatterns, [](RunRequest& r, int v) { r.pattern = v; }},
    RunOption{"--access-point", kAccessPointGiven, 1, kAccessPoints,
              [](RunRequest& r, int v) { r.accessPoint = v; }},
    RunOption{"--logout", kLogoutGiven, 0, 0, [](RunRequest& r, int) { r.logout = true; }},
    RunOption{"--stay", kStayGiven, 0, 0, [](RunRequest& r, int) { r.logout = false; }},
    RunOption{"--headless", kHeadlessGiven, 0, 0, [](RunRequest& r, int) { r.headless = true; }},
    RunOption{"--quiet", Given{0}, 0, 0, [](RunRequest& r, int) { r.quiet = true; }},
};

const RunOption* OptionNamed(std::string_view name) {
  for (const RunOption& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

std::optional<int> NumberIn(std::string_view text, int min, int max) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
    return std::nullopt;
  return value;
}

std::string RangeText(const RunOption& option) {
  return std::string(option.name) + " takes a number from " + std::to_string(option.min) + " to " +
         std::to_string(option.max);
}

// The rules between the options once all are read; empty when they hold.
std::string Conflict(unsigned given) {
  if ((given & kRunGiven) == 0) return "the run options need --run PATTERN";
  if ((given & kAccessPointGiven) == 0) return "--run needs --access-point N";
  if ((given & kLogoutGiven) != 0 && (given & kStayGiven) != 0)
    return "--logout and --stay exclude each other";
  if ((given & kStayGiven) != 0 && (given & kHeadlessGiven) != 0)
    return "--stay needs the terminal: a headless run always logs out";
  return {};
}

}  // namespace

RunOptions ReadRunOptions(std::span<const std::string_view> arguments) {
  RunOptions result;
  RunRequest request;
  unsigned given = 0;
  bool any = false;
  std::string stray;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const RunOption* option = OptionNamed(argument.substr(0, equals));
    if (option == nullptr) {
      if (stray.empty()) stray = argument;
      continue;
    }
    any = true;
    int value = 0;
    if (option->max != 0) {
      std::string_view text;
      if (equals != std::string_view::npos) {
        text = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        text = arguments[++i];
      }
      const std::optional<int> number = NumberIn(text, option->min, option->max);
      if (!number) {
        result.problem = RangeText(*option);
        return result;
      }
      value = *number;
    } else if (equals != std::string_view::npos) {
      result.problem = std::string(option->name) + " takes no value";
      return result;
    }
    option->set(request, value);
    given |= option->given;
  }
  if (!any) return result;
  result.problem = Conflict(given);
  if (result.problem.empty() && !stray.empty()) result.problem = "a run takes no other argument: " + stray;
  if (result.problem.empty()) result.request = request;
  return result;
}

}  // namespace rumo
