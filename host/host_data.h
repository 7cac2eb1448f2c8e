// What the host knows: its settings, its users and the notices it shows them,
// as read from the data file (host_data_file.h). Texts are Shift-JIS.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/fault_plan.h"

namespace rumo::host {

// How the host turns a user away at log-in; kNone lets the user in.
enum class Refusal { kNone, kWrongPassword, kMaintenance, kDoubleLogin, kCongestion, kLogonFailure };

struct UserRecord {
  std::string id;  // printable ASCII, matched without regard to case
  std::string password;
  Refusal refusal = Refusal::kNone;
  bool mailArrived = false;
  FaultPlan faults;  // played once a caller has given this ID
};

struct NewsItem {
  std::string date;
  std::string title;
  std::vector<std::string> body;
};

// A file of the host's library, offered for download.
struct LibraryFile {
  std::string name;  // as the VFILE announces it, at most 12 bytes
  std::string bytes;
};

struct HostSettings {
  int pageLines = 22;  // lines of output before the host waits for Return
  FaultPlan faults;    // played for every caller from the start of the call
};

struct HostData {
  HostSettings host;
  std::vector<UserRecord> users;
  std::vector<NewsItem> news;
  std::vector<LibraryFile> library;

  [[nodiscard]] const UserRecord* FindUser(std::string_view id) const;
};

}  // namespace rumo::host
