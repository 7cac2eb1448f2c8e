// Host text for the reception benchmarks: a listing and a message as the
// host sends them, repeated in whole lines to the size asked for.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/utilities/sjis_text.h"

namespace rumo {

// Mostly Japanese lines with ASCII numbers and IDs, the odd colour sequence,
// empty lines, prompts; whole blocks of them, at least `bytes` long.
inline std::string MakeHostText(std::size_t bytes) {
  const std::array<std::string, 8> lines = {
      Sjis("#0012/0345 ＲＥ：モデムの設定について"),
      "  12 96/01/15 PCV12345 " + Sjis("　先日の件ですが、設定を変えたら繋がるようになりました"),
      Sjis("　こんにちは。通信速度を２４００ｂｐｓから９６００ｂｐｓに上げてみました。"),
      "\x1b[33m" + Sjis("【お知らせ】") + "\x1b[m " + Sjis("ｼｽﾃﾑ ﾒﾝﾃﾅﾝｽ のため 01:00 から停止します"),
      "",
      "ATZ OK 0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ",
      Sjis("リターンキーを押して下さい"),
      Sjis("番号またはコマンド="),
  };
  std::string block;
  for (int i = 0; i < 64; ++i) block += lines[i % lines.size()] + "\r\n";
  std::string text;
  text.reserve(bytes + block.size());
  while (text.size() < bytes) text += block;
  return text;
}

}  // namespace rumo
