// Texts the host uses in more than one place, as UTF-8 literals; they go to
// the caller through rumo::Sjis.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rumo::host {

inline constexpr std::string_view kCommandPrompt = "番号またはコマンド=";
inline constexpr std::string_view kWrongCommand = "番号またはコマンドが間違っています。訂正して下さい。";
inline constexpr std::string_view kNotOffered = "　このサービスは、ただ今準備中です。";
inline constexpr std::string_view kNoData = "選択されたサービスのデータは、現在登録されていません。";
inline constexpr std::string_view kProtocolNotReady = "　このプロトコルは、ただ今準備中です。";
inline constexpr std::string_view kBodyEndNotice = "行の先頭に「..」を入力すると、本文の入力を終わります。";
inline constexpr std::string_view kStoreOrDrop = "　Ｇ：登録　　Ａ：取消";

// The command as the host reads it: ASCII letters in capitals.
[[nodiscard]] std::string UpperAscii(std::string_view text);
// A caller's Shift-JIS text cut to at most limit bytes, never inside a
// double-byte character.
[[nodiscard]] std::string CutText(std::string_view text, std::size_t limit);

}  // namespace rumo::host
