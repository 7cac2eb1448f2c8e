// Tests that recognise the host's prompts and error lines in a received
// line, all by byte prefix; a prompt has no line end, so its last byte is
// the "=" it ends with.
#pragma once

#include <string_view>

namespace rumo {

[[nodiscard]] bool AtCommandPrompt(std::string_view line);      // 番号またはコマンド ... =
[[nodiscard]] bool AtCommandOnlyPrompt(std::string_view line);  // コマンド ... =
// The command prompt has come whole, perhaps with the echo of what was typed
// behind it: 番号またはコマンド ... = ...
[[nodiscard]] bool PastCommandPrompt(std::string_view line);
[[nodiscard]] bool AtAddressPrompt(std::string_view line);  // 宛先コードまたはコマンド ... =
[[nodiscard]] bool AtExtraAddressPrompt(std::string_view line);  // 追加宛先コードまたはコマンド ... =
[[nodiscard]] bool IsAddressError(std::string_view line);
[[nodiscard]] bool IsExtraAddressError(std::string_view line);

// One of the twelve prompts that end WaitPrompt, tested in the host's order.
[[nodiscard]] bool AtAnyPrompt(std::string_view line);

}  // namespace rumo
