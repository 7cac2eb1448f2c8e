// Users and notices of the test host.
#include "host/test_host_data.h"

#include "host/host_data_file.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host::testing {

// Built directly in code, without the data file reader. It returns a fresh value, so a test may
// change page length, news or faults in its own copy without touching the others.
HostData TestHostData() {
  HostData data;
  // The braces fill the fields by position, so a field added in the middle of the user or mail
  // type shifts the values behind it. Tests rely on the order too: users[1] must stay USER0002.
  // The one unread mail gives MAIL0001 the arrival mark; the users from WRONG003 on carry one kind
  // of refusal each.
  data.users = {
      {"MAIL0001",
       "pw1",
       Refusal::kNone,
       {},
       {},
       {{MailMark::kUnread, "USER0002", "", "95/03/19", "10:00:00", "Hi", {}, {}}},
       {}},
      {"USER0002", "pw2", Refusal::kNone, {}, {}, {}, {}},
      {"WRONG003", "pw3", Refusal::kWrongPassword, {}, {}, {}, {}},
      {"MAINT004", "pw4", Refusal::kMaintenance, {}, {}, {}, {}},
      {"DOUBLE05", "pw5", Refusal::kDoubleLogin, {}, {}, {}, {}},
      {"BUSY0006", "pw6", Refusal::kCongestion, {}, {}, {}, {}},
      {"FAIL0007", "pw7", Refusal::kLogonFailure, {}, {}, {}, {}},
  };
  // Host data holds Shift_JIS while this source is UTF-8, hence the conversions. The notices are
  // shown in the order given here, and only the first has a text to display.
  data.news = {
      {Sjis("95/03/20"), Sjis("定期保守のお知らせ"), {Sjis("　午前２時から６時まで停止します。")}},
      {Sjis("95/03/15"), Sjis("アクセスポイント増設"), {}},
      {Sjis("95/03/10"), Sjis("新しいＳＩＧ"), {}},
  };
  return data;
}

// Besides filled places the world has the awkward ones: message numbers with a gap (1, 2, 5),
// files 40, 41 and 43, numbers that start above 1, messages with empty bodies, rooms and shelves
// with nothing in them, and an empty line in the billing list. CUGA, CIR1 and CLB1 ask for a
// password. Renumbering or filling these takes the edge cases away.
HostData TestWorld() {
  // The raw string ends only at its closing json delimiter, so quotes and brackets in the text
  // need no escaping. Unlike the notices above, the Japanese text is passed on without a call to
  // Sjis.
  return ParseHostData(R"json({
  "host": { "pageLines": 22, "bodyBatch": 2 },
  "users": [ { "id": "USER0002", "password": "pw2" } ],
  "services": [
    { "kind": "sig", "code": "SOFT", "title": "ソフト研究会", "entryText": ["　ようこそ。"],
      "corners": [
        { "kind": "forum", "entries": [
          { "name": "雑談", "bookmark": true, "messages": [
            { "number": 1, "date": "95/03/01", "author": "RUM00001", "title": "はじめまして", "body": ["よろしく。"] },
            { "number": 2, "date": "95/03/02", "author": "RUM00002", "title": "Re:はじめまして", "body": ["こちらこそ。"] },
            { "number": 5, "date": "95/03/05", "author": "RUM00001", "title": "近況", "body": ["一行目", "二行目"] } ] },
          { "name": "機種別", "rooms": [
            { "name": "９８", "messages": [
              { "number": 1, "date": "95/03/01", "author": "RUM00003", "title": "ＥＭＳ", "body": [] } ] },
            { "name": "ＤＯＳ／Ｖ" } ] } ] },
        { "kind": "conference", "entries": [
          { "name": "定例会議", "messages": [
            { "number": 3, "date": "95/03/03", "author": "RUM00001", "title": "議題", "body": ["議題です。"] },
            { "number": 4, "date": "95/03/04", "author": "RUM00002", "title": "Re:議題", "body": ["賛成。"] } ] },
          { "name": "空き室" } ] },
        { "kind": "osl", "entries": [
          { "name": "ソフト紹介", "messages": [
            { "number": 1, "date": "95/02/01", "author": "RUM00001", "title": "通信ソフト", "body": [] },
            { "number": 2, "date": "95/02/02", "author": "RUM00002", "title": "エディタ", "body": [] } ] },
          { "name": "未登録" } ] },
        { "kind": "library", "entries": [
          { "name": "ツール", "files": [
            { "number": 40, "sheets": 12, "title": "TOOL40.LZH" },
            { "number": 41, "sheets": 3, "title": "TOOL41.LZH" },
            { "number": 43, "sheets": 7, "title": "TOOL43.LZH" } ] },
          { "name": "空の棚" } ] },
        { "kind": "olt", "board": { "messages": [
          { "number": 7, "date": "95/03/07", "author": "RUM00004", "title": "こんばんは", "body": [] } ] } } ] },
    { "kind": "vap", "code": "NEWS1", "title": "ニュース",
      "corners": [ { "kind": "forum", "entries": [ { "name": "速報" } ] } ] },
    { "kind": "cug", "code": "CUGA", "title": "ＣＵＧの会", "password": "cugpw", "mfForum": true,
      "corners": [ { "kind": "forum", "entries": [ { "name": "連絡" }, { "name": "雑談" } ] } ] },
    { "kind": "bbs", "code": "BBS1", "title": "伝言板", "entryText": ["　伝言板へようこそ。"],
      "board": { "messages": [
        { "number": 1, "date": "95/03/01", "author": "RUM00005", "title": "売ります", "body": ["ＰＣ－９８０１"] } ] } },
    { "kind": "circle", "code": "CIR1", "title": "鉄道の輪", "password": "cpw", "organizerMenu": true,
      "board": { "messages": [] } },
    { "kind": "club", "code": "CLB1", "title": "写真部", "password": "kpw",
      "board": { "messages": [] },
      "library": [ { "number": 1, "sheets": 30, "title": "PHOTO1.LZH" } ] }
  ],
  "billing": ["　１　　95/01　　　 2:10:00　　　 2,340円", "", "　２　　95/02　　　 1:05:00　　　 1,170円"]
})json",
                       "world.json");
}

}  // namespace rumo::host::testing
