// The call tests' host data, and what a caller said in a call.
#include "line/vanhost_line.h"

#include "platform/utilities/sjis_text.h"

namespace rumo {

host::HostData CallHostData() {
  using host::Refusal;
  host::HostData data;
  // The defaults make a user who is neither refused nor cut off. Those who lose the line pass
  // kNone explicitly to reach dropAt.
  const auto user = [](std::string id, Refusal refusal = Refusal::kNone, std::string dropAt = "") {
    host::UserRecord record{std::move(id), "wakaba", refusal, {}, {}, {}, {}};
    record.faults.dropAt = std::move(dropAt);
    return record;
  };
  data.users = {
      user("RUM00001"),
      user("RUM00003", Refusal::kWrongPassword),
      user("RUM00004", Refusal::kMaintenance),
      user("RUM00005", Refusal::kDoubleLogin),
      user("RUM00006", Refusal::kCongestion),
      user("RUM00007", Refusal::kLogonFailure),
      user("RUM00011", Refusal::kNone, "password"),
      user("RUM00012", Refusal::kNone, "command_prompt"),
      user("RUM00013", Refusal::kNone, "notices"),
  };
  // The mail goes to whichever user stands first in the list above, so RUM00001 has to stay at the
  // front.
  data.users.front().mailbox = {
      {host::MailMark::kUnread,
       "RUM00002",
       Sjis("鈴木"),
       "95/03/03",
       "21:40:05",
       Sjis("ご案内"),
       {Sjis("本文です。")},
       {}},
  };
  // The second notice has a title but no body lines, so both shapes are present.
  data.news = {
      {"95/03/20", Sjis("定期保守のお知らせ"), {Sjis("　午前２時から６時まで停止します。")}},
      {"95/03/15", Sjis("アクセスポイント増設のお知らせ"), {}},
  };
  return data;
}

// Lines keep the transcript's order, so a test can compare a whole call at once. A null transcript
// gives the same empty list as a call in which the caller sent nothing.
std::vector<std::string> CallerLines(const host::Transcript* transcript) {
  std::vector<std::string> lines;
  if (transcript == nullptr) return lines;
  for (const host::TranscriptEntry& entry : transcript->Entries()) {
    if (entry.party == host::Party::kCaller) lines.push_back(entry.text);
  }
  return lines;
}

}  // namespace rumo
