// Digest: what a run (or a set of logs) holds, read out of the logs and
// grouped for the page. Every text is Shift-JIS as the log gives it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rumo {

// A message, a title line or a mail: the fields of its header line (any of
// them may be empty) and the lines below it.
struct DigestEntry {
  std::string number;
  std::string date;
  std::string sender;
  std::string title;
  std::vector<std::string> lines;
};

// Where in a service a reading was made, from the log's name.
enum class RoomArea : std::uint8_t { kForum, kConference, kOsl, kLibrary, kBoard, kClubLibrary, kText };

struct DigestRoom {
  RoomArea area = RoomArea::kText;
  int level = 0;
  int room = 0;
  bool titlesOnly = false;
  std::string name;    // the level and room as the structure file names them
  std::string readAt;  // the record header's date, when the line came up
  std::vector<DigestEntry> entries;
};

struct DigestService {
  bool file = false;     // text met outside any record, named after its log
  std::string code;      // the service code, or that log's file name
  std::string kindName;  // "SIG", "VAP" ... as the record header says
  std::string title;     // the structure file's title line; empty when unknown
  std::vector<DigestRoom> rooms;
};

struct DigestMail {
  bool sent = false;  // a mail of our own, recorded when it went out
  DigestEntry entry;  // sender (or "To:" recipient), date, subject, text
};

// A line of UPDOWN.LOG.
struct DigestTransfer {
  std::string when;  // "95.03.20 21:05:09"
  bool download = false;
  std::string duration;   // "00:10"
  std::string name;       // "DATA.BIN"
  std::string speed;      // "1024.0 b/s"
  bool completed = true;  // the line has no mark of a transfer cut short
  std::string line;       // the whole line, for one that did not read
};

// A line of TELFEE.TEL.
struct DigestCall {
  std::string start;     // "1995/03/04 09:05:07"
  std::string duration;  // "00:12:34"
  std::string fee;       // yen
  std::string speed;
  bool capped = false;  // the fee cap ended the call
  std::string line;     // the whole line, for one that did not read
};

// A dated record of BILL or NEWS: the date of its header and the lines under it.
struct DatedText {
  std::string date;
  std::vector<std::string> lines;
};

struct Digest {
  std::vector<DigestService> services;
  std::vector<DigestMail> mails;
  std::vector<DigestTransfer> transfers;
  std::vector<DatedText> bills;
  std::vector<DatedText> news;
  std::vector<DigestCall> calls;
};

}  // namespace rumo
