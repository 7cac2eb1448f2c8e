// A mail in a user's box as the host keeps it: its mark, who sent it and
// when, its title and text lines, and the file a binary mail carries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/download_file.h"

namespace rumo::host {

enum class MailMark { kUnread, kForwarded, kRead };

struct Mail {
  MailMark mark = MailMark::kUnread;
  std::string senderId;
  std::string senderName;  // Shift-JIS
  std::string date;        // "95/03/20"
  std::string time;        // "09:15:30"
  std::string title;
  std::vector<std::string> body;
  std::optional<DownloadFile> attachment;  // a binary mail's file
};

}  // namespace rumo::host
