// The prompt tests and the table of prompts that WaitPrompt waits for.
#include "dialogue/prompt_tests.h"

#include <array>
#include <string>

#include "dialogue/host_texts.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

// The empty test must come first: back() on an empty view is undefined.
bool EndsWithEquals(std::string_view line) { return !line.empty() && line.back() == '='; }

// True only while "=" is the last byte: once an echoed byte follows it, the test fails.
bool PromptWithEquals(std::string_view line, const std::string& prefix) {
  return StartsWith(line, prefix) && EndsWithEquals(line);
}

struct WaitedPrompt {
  // Points at the host text's own string, which must outlive the table.
  const std::string* prefix;
  bool equalsLast;  // the prompt is complete only with its "="
};

}  // namespace

bool AtCommandPrompt(std::string_view line) { return PromptWithEquals(line, HostText().commandPrompt); }
bool AtCommandOnlyPrompt(std::string_view line) {
  return PromptWithEquals(line, HostText().commandOnlyPrompt);
}
bool PastCommandPrompt(std::string_view line) {
  const std::string& prefix = HostText().commandPrompt;
  // The search starts behind the prefix and accepts text after the "=": prefix + "=5" passes here
  // but fails AtCommandPrompt.
  return StartsWith(line, prefix) && line.find('=', prefix.size()) != std::string_view::npos;
}
bool AtAddressPrompt(std::string_view line) { return PromptWithEquals(line, HostText().addressPrompt); }
bool AtExtraAddressPrompt(std::string_view line) {
  return PromptWithEquals(line, HostText().extraAddressPrompt);
}
bool IsAddressError(std::string_view line) { return StartsWith(line, HostText().addressError); }
bool IsExtraAddressError(std::string_view line) { return StartsWith(line, HostText().extraAddressError); }

bool AtAnyPrompt(std::string_view line) {
  const HostTexts& h = HostText();
  // Built on the first call and kept, so HostText() must go on returning the same object. The
  // order cannot change the result, which is only true or false.
  static const std::array<WaitedPrompt, 12> kPrompts = {{
      {&h.commandPrompt, true},
      {&h.commandOnlyPrompt, true},
      {&h.addressPrompt, true},
      {&h.extraAddressPrompt, true},
      {&h.filePrompt, false},
      {&h.idPrompt, false},
      {&h.confirmPrompt, false},
      {&h.groupPrompt, false},
      {&h.documentPrompt, false},
      {&h.cugPrompt, false},
      {&h.circlePrompt, false},
      {&h.clubPrompt, false},
  }};
  for (const WaitedPrompt& prompt : kPrompts) {
    // Without equalsLast the prefix alone is enough, whatever follows it. A prefix still lacking
    // its required "=" does not end the search; the later entries are tried too.
    if (StartsWith(line, *prompt.prefix) && (!prompt.equalsLast || EndsWithEquals(line))) return true;
  }
  return false;
}

}  // namespace rumo
