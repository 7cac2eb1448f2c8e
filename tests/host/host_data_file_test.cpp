#include "host/host_data_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Parses text under the name bad.json and hands back the message of the DataFileError. Text that
// parses gives "no error", which begins like none of the table's messages, so a fault the parser
// overlooks fails its row. An exception of another type is not caught here and leaves the
// function.
std::string ErrorOf(std::string_view text) {
  try {
    static_cast<void>(ParseHostData(text, "bad.json"));
  } catch (const DataFileError& error) {
    return error.what();
  }
  return "no error";
}

TEST(HostDataFile, ReadsEverySection) {
  const HostData data = ParseHostData(R"({
    "host": { "pageLines": 10, "faults": { "splitPrompts": { "pieces": 3, "gapMs": 250 } } },
    "users": [
      { "id": "ABC12345", "password": "secret", "refusal": "congestion", "name": "山田",
        "mails": [ { "mark": "forwarded", "from": "XYZ00001", "fromName": "鈴木", "date": "95/03/18",
                     "time": "21:40:05", "title": "件名", "text": ["本文"],
                     "attachment": { "name": "A.TXT", "lines": ["x"] } },
                   { "from": "XYZ00001", "date": "95/03/17", "time": "08:00:00", "title": "t" } ],
        "faults": { "dropAt": "news", "dropAfterLines": 7, "silentAt": "page", "silentAfterLines": 9,
                    "paceBytesPerSecond": 240, "calls": 2 } },
      { "id": "XYZ00001", "password": "" }
    ],
    "news": [ { "date": "95/03/20", "title": "保守のお知らせ", "body": ["一行目", "二行目"] } ],
    "downloads": [ { "name": "README.TXT", "lines": ["a", "b"] }, { "name": "DATA.BIN", "patternBytes": 3 } ]
  })",
                                      "good.json");
  EXPECT_EQ(data.host.pageLines, 10);
  EXPECT_EQ(data.host.faults.promptPieces, 3);
  EXPECT_EQ(data.host.faults.pieceGap, 250 * kMicrosPerMilli);
  ASSERT_EQ(data.users.size(), 2U);
  const UserRecord& user = data.users[0];
  EXPECT_EQ(user.id, "ABC12345");
  EXPECT_EQ(user.password, "secret");
  EXPECT_EQ(user.refusal, Refusal::kCongestion);
  EXPECT_EQ(user.name, Sjis("山田"));
  ASSERT_EQ(user.mailbox.size(), 2U);
  const Mail& mail = user.mailbox[0];
  EXPECT_EQ(mail.mark, MailMark::kForwarded);
  EXPECT_EQ(mail.senderId + mail.senderName + mail.date + mail.time + mail.title,
            "XYZ00001" + Sjis("鈴木") + "95/03/1821:40:05" + Sjis("件名"));
  EXPECT_EQ(mail.body, std::vector<std::string>{Sjis("本文")});
  ASSERT_TRUE(mail.attachment.has_value());
  EXPECT_EQ(mail.attachment->bytes, "x\r\n");
  EXPECT_EQ(user.mailbox[1].mark, MailMark::kUnread) << "a mail is unread unless marked";
  EXPECT_FALSE(user.mailbox[1].attachment.has_value());
  EXPECT_EQ(user.faults.dropAt, "news");
  EXPECT_EQ(user.faults.dropAfterLines, 7);
  EXPECT_EQ(user.faults.silentAt, "page");
  EXPECT_EQ(user.faults.silentAfterLines, 9);
  EXPECT_EQ(user.faults.bytesPerSecond, 240);
  EXPECT_EQ(user.faults.calls, 2);
  EXPECT_EQ(data.users[1].refusal, Refusal::kNone);
  EXPECT_TRUE(data.users[1].mailbox.empty());
  EXPECT_EQ(data.FindUser("xyz00001"), &data.users[1]);
  EXPECT_EQ(data.FindUser("XYZ0000"), nullptr);
  ASSERT_EQ(data.news.size(), 1U);
  EXPECT_EQ(data.news[0].title, Sjis("保守のお知らせ"));
  EXPECT_EQ(data.news[0].body, (std::vector<std::string>{Sjis("一行目"), Sjis("二行目")}));
  ASSERT_EQ(data.downloads.size(), 2U);
  EXPECT_EQ(data.downloads[0].name, "README.TXT");
  EXPECT_EQ(data.downloads[0].bytes, "a\r\nb\r\n");
  EXPECT_EQ(data.downloads[1].bytes.size(), 3U);
}

// One row of the fault table. Plain pointers are enough because both texts are string literals,
// which live as long as the program.
struct BadFile {
  const char* text;
  const char* message;  // how the error begins
};

TEST(HostDataFile, NamesTheFileLineAndPathOfEachFault) {
  const auto cases = std::to_array<BadFile>({
      {"", "bad.json:1:1: syntax error while parsing value"},
      {"{\n  \"users\": [\n    {\"id\": \"A\",}\n  ]\n}",
       "bad.json:3:16: syntax error while parsing object key"},
      // A number too large for a double is the parser's fault too, not a crash.
      {"{\"users\": [],\n \"host\": {\"pageLines\": 1e400}}",
       "bad.json:2:28: number overflow parsing '1e400'"},
      {"{\"news\": []}", "bad.json:1: /: missing \"users\""},
      {"[]", "bad.json:1: /: expected an object"},
      {"{\n \"users\": [],\n \"newz\": []\n}", "bad.json:3: /newz: unknown key \"newz\""},
      {"{\"users\": [\n  {\"id\": \"A\", \"password\": \"x\",\n   \"refusal\": \"maintainance\"}]}",
       "bad.json:3: /users/0/refusal: unknown refusal \"maintainance\"; expected one of none, "
       "wrongPassword,"},
      {"{\"users\": [\n  {\"id\": \"A\"}\n]}", "bad.json:2: /users/0: missing \"password\""},
      {R"({"users": [{"id": "A B", "password": "x"}]})", "bad.json:1: /users/0/id: only printable ASCII"},
      {R"({"users": [{"id": "A", "password": 7}]})", "bad.json:1: /users/0/password: expected a string"},
      {"{\"users\": [\n {\"id\": \"A\", \"password\": \"x\"},\n {\"id\": \"a\", \"password\": \"y\"}]}",
       "bad.json:3: /users/1/id: the ID \"a\" is given twice"},
      {R"({"host": {"pageLines": "22"}, "users": []})", "bad.json:1: /host/pageLines: expected an integer"},
      // A number is known only after the byte behind it: here the line end.
      {"{\"host\": {\"pageLines\": 0\n}, \"users\": []}",
       "bad.json:1: /host/pageLines: out of range 2..1000"},
      {"{\"users\": [{\"id\": \"A\", \"password\": \"x\",\n \"faults\": {\"dropAt\": \"newz\"}}]}",
       "bad.json:2: /users/0/faults/dropAt: unknown fault point \"newz\"; expected one of banner,"},
      {"{\"host\": {\"faults\": {\n \"calls\": 1}}, \"users\": []}",
       "bad.json:2: /host/faults/calls: unknown key \"calls\""},
      {"{\"host\": {\"faults\": {\n \"splitPrompts\": {\"gapMs\": 10}}}, \"users\": []}",
       "bad.json:2: /host/faults/splitPrompts: missing \"pieces\""},
      {"{\"host\": {\"faults\": {\"transfer\":\n {\"fault\": \"loseAll\"}}}, \"users\": []}",
       "bad.json:2: /host/faults/transfer/fault: unknown transfer fault \"loseAll\"; expected one of "
       "loseBlock, "
       "repeatBlock,"},
      {"{\"users\": [], \"news\": [\n {\"date\": \"95/03/01\", \"title\": \"😀\"}]}",
       "bad.json:2: /news/0/title: text not representable in Shift-JIS"},
      {"{\"users\": [], \"news\": [{\"date\": \"95/03/01\", \"title\": \"t\", \"body\": [\"a\",\n 5]}]}",
       "bad.json:2: /news/0/body/1: expected a string"},
      {"{\"users\": [], \"services\": [\n {\"kind\": \"sig\", \"code\": \"A\", \"title\": \"t\", \"colour\": "
       "1}]}",
       "bad.json:2: /services/0/colour: unknown key \"colour\""},
      {R"({"users": [], "services": [{"kind": "forum", "code": "A", "title": "t"}]})",
       "bad.json:1: /services/0/kind: unknown kind \"forum\"; expected one of sig, vap, cug, bbs, circle, "
       "club"},
      {R"({"users": [], "services": [{"kind": "bbs", "code": "ryokin", "title": "t"}]})",
       "bad.json:1: /services/0/code: \"RYOKIN\" is a command of the host"},
      {"{\"users\": [], \"services\": [{\"kind\": \"bbs\", \"code\": \"A\",\n"
       " \"title\": \"12345678901234567890123456789012345678901\"}]}",
       "bad.json:2: /services/0/title: longer than 40 bytes"},
      {"{\"users\": [], \"services\": [{\"kind\": \"bbs\", \"code\": \"A\", \"title\": \"t\"},\n"
       " {\"kind\": \"sig\", \"code\": \"a\", \"title\": \"u\"}]}",
       "bad.json:2: /services/1/code: the code \"A\" is given twice"},
      {"{\"users\": [], \"services\": [{\"kind\": \"sig\", \"code\": \"A\", \"title\": \"t\",\n"
       " \"board\": {}}]}",
       "bad.json:2: /services/0/board: only BBSs, circles and clubs have this"},
      {"{\"users\": [], \"services\": [{\"kind\": \"sig\", \"code\": \"A\", \"title\": \"t\", \"corners\": "
       "[\n"
       " {\"kind\": \"forum\", \"entries\": [{\"name\": \"r\", \"messages\": [\n"
       "  {\"number\": 5, \"date\": \"d\", \"author\": \"X\", \"title\": \"a\"},\n"
       "  {\"number\": 5, \"date\": \"d\", \"author\": \"X\", \"title\": \"b\"}]}]}]}]}",
       "bad.json:4: /services/0/corners/0/entries/0/messages/1/number: numbers must rise (5 after 5)"},
      {"{\"users\": [], \"services\": [{\"kind\": \"sig\", \"code\": \"A\", \"title\": \"t\", \"corners\": "
       "[\n"
       " {\"kind\": \"forum\", \"entries\": [{\"name\": \"l\", \"messages\": [], \"rooms\": [{\"name\": "
       "\"r\"}]}]}]}]}",
       "bad.json:2: /services/0/corners/0/entries/0/rooms: a level holds rooms only"},
      {"{\"users\": [], \"services\": [{\"kind\": \"sig\", \"code\": \"A\", \"title\": \"t\", \"corners\": "
       "[\n"
       " {\"kind\": \"forum\", \"entries\": [{\"name\": \"l\", \"rooms\": [\n"
       "  {\"name\": \"r\", \"rooms\": [{\"name\": \"s\"}]}]}]}]}]}",
       "bad.json:3: /services/0/corners/0/entries/0/rooms/0/rooms: unknown key \"rooms\""},
      {"{\"users\": [], \"services\": [{\"kind\": \"cug\", \"code\": \"A\", \"title\": \"t\", \"mfForum\": "
       "true,\n"
       " \"corners\": [{\"kind\": \"olt\"}]}]}",
       "bad.json:1: /services/0/mfForum: the MF variant has a forum and nothing else"},
      {"{\"users\": [], \"services\": [{\"kind\": \"club\", \"code\": \"A\", \"title\": \"t\",\n"
       " \"library\": [{\"number\": 10000, \"sheets\": 1, \"title\": \"f\"}]}]}",
       "bad.json:2: /services/0/library/0/number: out of range 1..9999"},
      {R"({"users": [], "billing": ["a", 1]})", "bad.json:1: /billing/1: expected a string"},
      // A VFILE carries at most 12 bytes of name.
      {"{\"users\": [], \"downloads\": [\n {\"name\": \"LONGERNAME.TXT\"}]}",
       "bad.json:2: /downloads/0/name: longer than 12 bytes"},
      {R"({"users": [], "downloads": [{"name": "A", "bytes": 1}]})",
       "bad.json:1: /downloads/0/bytes: unknown key \"bytes\""},
  });
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_THAT(ErrorOf(c.text), StartsWith(c.message));
  }
}

TEST(HostDataFile, AMissingFileIsNamed) {
  try {
    static_cast<void>(LoadHostData("/nonexistent/vanhost.json"));
    // Reached only if loading succeeds. Without it the test would pass with nothing checked, since
    // the one expectation sits in the handler.
    FAIL() << "no error";
  } catch (const DataFileError& error) {
    // The reason after "cannot open" is the system's own wording, so the match stops at "No such
    // file" and leaves the remainder open.
    EXPECT_THAT(error.what(), HasSubstr("/nonexistent/vanhost.json: cannot open: No such file"));
  }
}

// Holds the demo data to its purpose: whoever edits that file must leave at least one user for
// each refusal listed, one service of each kind listed, a user with mail, and some news, billing
// and downloads.
TEST(HostDataFile, TheDemoFileHasAUserOfEveryKind) {
  // The path is a macro that has to be defined when this file is compiled. A demo file that does
  // not parse ends the test here with the DataFileError.
  const HostData data = LoadHostData(VANHOST_DEMO_DATA);
  // The values are listed by hand. A new Refusal is not covered until it is added here, and the
  // same goes for the ServiceKind list below.
  for (const Refusal refusal : {Refusal::kNone, Refusal::kWrongPassword, Refusal::kMaintenance,
                                Refusal::kDoubleLogin, Refusal::kCongestion, Refusal::kLogonFailure}) {
    // any_of is satisfied by one match, so several users may share a refusal. The number streamed
    // behind it tells which enumerator had no user.
    EXPECT_TRUE(std::any_of(data.users.begin(), data.users.end(), [&](const UserRecord& user) {
      return user.refusal == refusal;
    })) << static_cast<int>(refusal);
  }
  EXPECT_TRUE(std::any_of(data.users.begin(), data.users.end(),
                          [](const UserRecord& u) { return !u.mailbox.empty(); }));
  EXPECT_GT(data.news.size(), 0U);
  for (const ServiceKind kind : {ServiceKind::kSig, ServiceKind::kVap, ServiceKind::kCug, ServiceKind::kBbs,
                                 ServiceKind::kCircle, ServiceKind::kClub}) {
    EXPECT_TRUE(std::any_of(data.services.begin(), data.services.end(), [&](const Service& service) {
      return service.kind == kind;
    })) << static_cast<int>(kind);
  }
  EXPECT_FALSE(data.billing.empty());
  EXPECT_FALSE(data.downloads.empty());
}

}  // namespace
}  // namespace rumo::host
