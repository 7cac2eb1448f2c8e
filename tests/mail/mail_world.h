// Mail against a scripted host: the PAD world (call up, LOG and UP folders
// in the temp directory) with the host's texts of "J SEND" and the MAIL log
// read back without the date of its header.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "pad/run/pad_world.h"

namespace rumo {

struct MailTexts {
  std::string address = Sjis("宛先コードまたはコマンド=");
  std::string badAddress = Sjis("宛先コードまたはコマンドが間違っています。\r\n") + address;
  std::string extra = Sjis("追加宛先コードまたはコマンド=");
  std::string badExtra = Sjis("追加宛先コードまたはコマンドが間違っています。\r\n") + extra;
  std::string textInput = Sjis("行の先頭に「..」を入力すると、本文の入力を終わります。\r\nタイトル：");
  std::string commandOnly = Sjis("コマンド=");
  std::string command = Sjis("番号またはコマンド=");
  std::string confirm = Sjis("よろしいですか=");
  std::string startTransfer = Sjis("ファイル転送プログラムを起動して下さい。\r\n");
};

struct MailWorld : PadWorld {
  static constexpr std::string_view kHeader = "---/ Sent mail /---------------------/ ";

  void WriteFile(const std::string& name, std::string_view bytes) const {
    std::ofstream(dir.File(name), std::ios::binary) << bytes;
  }

  // The MAIL log after its header line, which must open it.
  [[nodiscard]] std::string MailAfterHeader() const {
    const std::string text = FileText("MAIL");
    if (!text.starts_with(kHeader)) return "no header: " + text;
    return text.substr(text.find("\r\n") + 2);
  }
  [[nodiscard]] std::string FileText(const std::string& name) const {
    const auto bytes = test::ReadBytes(dir.File(name));
    return {bytes.begin(), bytes.end()};
  }

  MailTexts host;
};

}  // namespace rumo
