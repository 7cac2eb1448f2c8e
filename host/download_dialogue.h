// A download as every library of the host takes it, once the caller has
// chosen a file: "よろしいですか=", "Y", the protocol menu, the Quick VAN
// transfer after "ファイル転送プログラムを起動して下さい。", and
// "リターンキーを押して下さい=" when it has ended.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/download_file.h"

namespace rumo::host {

class HostTransfer;
class Session;

// A library's protocol menu: its lines and the answer that picks Quick VAN.
struct ProtocolMenu {
  std::vector<std::string_view> lines;  // UTF-8
  std::string_view quickVan;
};

class DownloadDialogue {
 public:
  // What a line of the caller did to the dialogue.
  enum class Answer {
    kNotMine,   // no download is under way: the place reads the line
    kTaken,     // the dialogue answered it
    kFinished,  // the dialogue is over: the place asks for its next command
  };

  explicit DownloadDialogue(ProtocolMenu menu) : menu_(std::move(menu)) {}

  // Shows file and asks whether to download it.
  void Offer(Session& session, DownloadFile file);
  // answer: the caller's line in capitals.
  Answer OnLine(Session& session, const std::string& answer);
  // The download's end shown; the caller is asked for Return.
  void OnTransferEnded(Session& session, const HostTransfer& transfer);

 private:
  enum class Step { kIdle, kConfirm, kProtocol, kTransfer, kAfter };

  ProtocolMenu menu_;
  Step step_ = Step::kIdle;
  DownloadFile file_;
};

}  // namespace rumo::host
