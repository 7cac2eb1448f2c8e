// The rooms world's host data, written as a data file text.
#include "patrol/readers/room_world.h"

#include <algorithm>
#include <fstream>

#include "host/host_data_file.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/vanhost_line.h"

namespace rumo {
namespace {

// Supplies the host's fixed data and joins the caller's line to that host, then gives the tests
// access to both ends. Services and forum records pass through the files on disk, where a visit
// finds them and leaves its results, while the sent lines come from the host's own transcript.
// Tests depend on the message numbers here: the level room starts at 7 and the first conference
// room skips 5, so a number cannot be mistaken for a count.
host::HostData RoomHostData() {
  return host::ParseHostData(R"json({
  "host": { "pageLines": 60, "bodyBatch": 2 },
  "users": [ { "id": "RUM00001", "password": "wakaba" } ],
  "services": [
    { "kind": "sig", "code": "ROOMS", "title": "部屋の会",
      "corners": [
        { "kind": "forum", "entries": [
          { "name": "雑談", "bookmark": true, "messages": [
            { "number": 1, "date": "95/03/01", "author": "RUM00002", "title": "一番目", "body": ["本文一"] },
            { "number": 2, "date": "95/03/01", "author": "RUM00003", "title": "二番目", "body": ["本文二"] },
            { "number": 3, "date": "95/03/02", "author": "RUM00002", "title": "三番目", "body": ["本文三"] },
            { "number": 4, "date": "95/03/02", "author": "RUM00003", "title": "四番目", "body": ["本文四"] },
            { "number": 5, "date": "95/03/03", "author": "RUM00002", "title": "五番目", "body": ["本文五"] } ] },
          { "name": "機種別", "rooms": [
            { "name": "９８", "messages": [
              { "number": 7, "date": "95/03/01", "author": "RUM00004", "title": "ＥＭＳ", "body": ["ＥＭＳの話"] },
              { "number": 8, "date": "95/03/02", "author": "RUM00005", "title": "ＸＭＳ", "body": ["ＸＭＳの話"] } ] } ] } ] },
        { "kind": "conference", "entries": [
          { "name": "定例会議", "messages": [
            { "number": 3, "date": "95/03/03", "author": "RUM00001", "title": "議題", "body": ["議題です。"] },
            { "number": 4, "date": "95/03/04", "author": "RUM00002", "title": "Re:議題", "body": ["賛成。"] },
            { "number": 6, "date": "95/03/04", "author": "RUM00003", "title": "Re:Re:議題", "body": ["反対。"] } ] },
          { "name": "空き室" },
          { "name": "報告", "messages": [
            { "number": 1, "date": "95/03/01", "author": "RUM00006", "title": "報告一", "body": ["報告です。"] } ] } ] } ] },
    { "kind": "cug", "code": "MFCUG", "title": "ＭＦの会", "mfForum": true,
      "corners": [ { "kind": "forum", "entries": [
        { "name": "連絡", "messages": [
          { "number": 1, "date": "95/03/01", "author": "RUM00007", "title": "連絡一", "body": ["連絡です。"] },
          { "number": 2, "date": "95/03/02", "author": "RUM00008", "title": "連絡二", "body": ["再連絡。"] },
          { "number": 3, "date": "95/03/03", "author": "RUM00007", "title": "連絡三", "body": ["再々連絡。"] } ] } ] } ] }
  ]
})json",
                             "rooms.json");
}

}  // namespace

// The base world is built before the host, so Ap() can already give the phone number. The modem
// has to be the backend before OpenLine runs, and the call starts with no carrier until the access
// point is dialled.
RoomWorld::RoomWorld() : host(RoomHostData(), Ap().phone.View()) {
  machine.line.backend = &modem;
  OpenLine(machine.line);
  program.call.carrierPresent = false;
}

void RoomWorld::Call() {
  // A failed ASSERT returns from Call only; the test that called it carries on.
  ASSERT_TRUE(DialAccessPoint(program, 1));
  ASSERT_EQ(Login(program), WaitEnd::kMatched);
}

void RoomWorld::AddRoomService(int n, const std::string& code, std::uint8_t kind,
                               const std::string& structure) {
  AddService(n, code, kind);
  // Binary mode keeps the CR LF of the text as written. The stream is a temporary, so the file is
  // closed by the end of the statement, before any visit reads it.
  std::ofstream(dir.File("WALL/" + code + ".---"), std::ios::binary) << structure;
}

// Forum record n belongs to service record n. The result is a copy taken now, so read it again
// after another visit.
ForumRecord RoomWorld::StoredForum(int n) const {
  return ReadRecordAt<ForumRecord>(program.config.files.frm, static_cast<std::size_t>(n));
}

void RoomWorld::StoreService(int n, const ServiceRecord& service) const {
  WriteRecordAt(program.config.files.sev, static_cast<std::size_t>(n), service);
}

void RoomWorld::StoreForum(int n, const ForumRecord& forum) const {
  WriteRecordAt(program.config.files.frm, static_cast<std::size_t>(n), forum);
}

std::vector<std::string> RoomWorld::SentAfter(const std::string& from) const {
  // The number of calls answered so far picks the transcript of the latest call.
  const std::vector<std::string> lines = CallerLines(host.FindTranscript(host.CallsAnswered()));
  auto start = std::find(lines.begin(), lines.end(), from);
  // Steps past the matched line itself. If `from` was never sent, the result is empty, not the
  // whole call.
  if (start != lines.end()) ++start;
  return {start, lines.end()};
}

}  // namespace rumo
