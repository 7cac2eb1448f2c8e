// The host's prompts and messages that the dialogue engine recognises, as
// the Shift-JIS bytes the host sends; converted once, on first use.
#pragma once

#include <string>

namespace rumo {

struct HostTexts {
  // Prompts (recognised in currentLine, without a line end).
  std::string commandPrompt;       // 番号またはコマンド
  std::string commandOnlyPrompt;   // コマンド
  std::string addressPrompt;       // 宛先コードまたはコマンド
  std::string extraAddressPrompt;  // 追加宛先コードまたはコマンド
  std::string filePrompt;          // ファイル番号またはコマンド
  std::string idPrompt;            // ＩＤまたはコマンド
  std::string idPromptWithEquals;  // ＩＤまたはコマンド=
  std::string confirmPrompt;       // よろしいですか=
  std::string groupPrompt;         // グループコードまたはコマンド
  std::string documentPrompt;      // ドキュメントコードまたはコマンド
  std::string cugPrompt;           // ＣＵＧコードまたはコマンド
  std::string circlePrompt;        // サークルコード：
  std::string clubPrompt;          // クラブコード：
  std::string pagingPrompt;        // リターンキーを
  // Lines (recognised in lastLine).
  std::string commandError;      // 番号またはコマンドが間違っています
  std::string commandErrorLong;  // 番号またはコマンドが間違っています。訂正して下さい。
  std::string addressError;      // 宛先コードまたはコマンドが間違って
  std::string extraAddressError;  // 追加宛先コードまたはコマンドが間違って
  std::string textInputStart;     // 行の先頭に
  std::string commentInputStart;  // コメントを漢字
  std::string noMessage;          // メッセージは、登録されておりません
  std::string noData;             // 該当データは、ありません
  std::string senderLine;         // 発信者
  std::string recipientLine;      // 受信者
  std::string transferStart;      // ファイル転送プログラムを起動して下さい。
};

[[nodiscard]] const HostTexts& HostText();

}  // namespace rumo
