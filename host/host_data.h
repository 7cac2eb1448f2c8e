// What the host knows: its settings, its users and their mail, the notices it shows them,
// its services, the billing table and the files it offers for download, as
// read from the data file (host_data_file.h). Texts are Shift-JIS.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/download_file.h"
#include "host/fault_plan.h"
#include "host/mail.h"
#include "host/service_data.h"

namespace rumo::host {

// How the host turns a user away at log-in; kNone lets the user in.
enum class Refusal { kNone, kWrongPassword, kMaintenance, kDoubleLogin, kCongestion, kLogonFailure };

struct UserRecord {
  std::string id;  // printable ASCII, matched without regard to case
  std::string password;
  Refusal refusal = Refusal::kNone;
  FaultPlan faults;  // played once a caller has given this ID
  std::string name;  // Shift-JIS, as mail shows its sender and recipient
  // The box as the host starts with it, newest first (mail_store.h); the
  // main menu announces mail while one is not read.
  std::vector<Mail> mailbox;
  std::vector<std::string> profile;  // "J USERS" shows it until the user stores another
};

struct NewsItem {
  std::string date;
  std::string title;
  std::vector<std::string> body;
};

struct HostSettings {
  int pageLines = 22;   // lines of output before the host waits for Return
  int bodyBatch = 100;  // messages shown by one "RB n-"
  FaultPlan faults;     // played for every caller from the start of the call
};

struct HostData {
  HostSettings host;
  std::vector<UserRecord> users;
  std::vector<NewsItem> news;
  std::vector<Service> services;
  // The rows of the billing table ("J RYOKIN"), empty lines included.
  std::vector<std::string> billing;
  // The files of the download library ("LIB").
  std::vector<DownloadFile> downloads;

  [[nodiscard]] const UserRecord* FindUser(std::string_view id) const;
};

}  // namespace rumo::host
