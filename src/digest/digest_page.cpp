// Host and log text goes through HostHtml, the page's own texts are written
// as they stand; every block can be read with no script and no style.
#include "digest/digest_page.h"

#include <initializer_list>
#include <string_view>

#include "digest/html_text.h"
#include "digest/page_frame.h"
#include "digest/room_names.h"

namespace rumo {
namespace {

// Joins the lines for a pre block. The break is put before a line only once text holds something,
// so empty lines at the start leave no trace while later ones stay: "", "a", "", "b" gives "a", an
// empty row and "b".
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += HostHtml(line);
  }
  return text;
}

// "a · b" of the page's own label and the host's parts that are not empty.
std::string Meta(std::string_view label, std::initializer_list<std::string_view> hostParts) {
  // The label goes in unescaped, so it must be the page's own text, never anything from a log.
  std::string meta(label);
  for (const std::string_view part : hostParts) {
    if (part.empty()) continue;
    // Testing what is already there, not the part's position, keeps a stray dot from the front: an
    // empty label with an empty sender and the date 95/03/20 gives just "95/03/20".
    if (!meta.empty()) meta += " · ";
    meta += HostHtml(part);
  }
  return meta;
}

// At least one character is kept, so "0012" becomes "12" and "000" becomes "0". The result is a
// view into the caller's text.
std::string_view WithoutLeadingZeros(std::string_view number) {
  while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
  return number;
}

// Rooms and mails share this block. Heading, meta line and text are each left out when their
// fields are empty, so a title list's entry without lines gets no empty pre.
void AddEntry(std::string& page, const DigestEntry& e, std::string_view label = "") {
  page += "<article>";
  if (!e.number.empty() || !e.title.empty()) {
    page += "<h4>";
    if (!e.number.empty())
      page += "<span class=\"no\">#" + HostHtml(WithoutLeadingZeros(e.number)) + "</span>";
    page += HostHtml(e.title);
    page += "</h4>";
  }
  const std::string meta = Meta(label, {e.sender, e.date});
  if (!meta.empty()) page += "<p class=\"meta\">" + meta + "</p>";
  if (!e.lines.empty()) page += "<pre>" + Lines(e.lines) + "</pre>";
  page += "</article>\n";
}

// Returns HTML that AddServices writes without further escaping. It is empty for a file service,
// which then gets no h3 at all.
std::string RoomHeading(const DigestService& service, const DigestRoom& room) {
  if (service.file) return "";
  std::string heading = RoomPlace(room);
  if (!room.name.empty()) heading += " " + HostHtml(room.name);
  if (room.titlesOnly) heading += "（タイトル一覧）";
  return heading;
}

// The contents and the section both take their heading from here, so a service without a title
// appears under its code in both.
std::string ServiceHeading(const DigestService& service) {
  return HostHtml(service.title.empty() ? service.code : service.title);
}

std::size_t EntryCount(const DigestService& service) {
  std::size_t n = 0;
  for (const DigestRoom& room : service.rooms) n += room.entries.size();
  return n;
}

// Each link's target must equal the id its section writes further down: the service at index 0 is
// "s1" here and in AddServices, and the fixed ids below recur in AddMails, AddTransfers, AddDated
// and AddCalls.
void AddContents(std::string& page, const Digest& d) {
  page += "<nav><ul>\n";
  for (std::size_t i = 0; i < d.services.size(); ++i) {
    page += "<li><a href=\"#s" + std::to_string(i + 1) + "\">" + ServiceHeading(d.services[i]) + "</a> (" +
            std::to_string(EntryCount(d.services[i])) + ")</li>\n";
  }
  // The shown conditions mirror the early returns of the section functions, so an empty list gets
  // neither a link nor a section.
  const auto item = [&](bool shown, std::string_view id, std::string_view label, std::size_t count) {
    if (!shown) return;
    page += "<li><a href=\"#" + std::string(id) + "\">" + std::string(label) + "</a> (" +
            std::to_string(count) + ")</li>\n";
  };
  item(!d.mails.empty(), "mail", "メール", d.mails.size());
  item(!d.transfers.empty(), "transfers", "ファイル転送", d.transfers.size());
  item(!d.bills.empty(), "bill", "課金情報", d.bills.size());
  item(!d.calls.empty(), "call", "通信記録", d.calls.size());
  item(!d.news.empty(), "news", "お知らせ", d.news.size());
  page += "</ul></nav>\n";
}

// Must walk d.services in the same order as AddContents, since the index alone ties a link to its
// section.
void AddServices(std::string& page, const Digest& d) {
  if (d.services.empty()) page += "<p class=\"none\">新しいメッセージはありません。</p>\n";
  for (std::size_t i = 0; i < d.services.size(); ++i) {
    const DigestService& service = d.services[i];
    page += "<section id=\"s" + std::to_string(i + 1) + "\">\n<h2>" + ServiceHeading(service) + "</h2>\n";
    // The code is listed here only when the heading shows a title. Without one the heading is
    // already the code, and the empty view makes Meta skip it.
    const std::string meta =
        service.file ? std::string("ファイル")
                     : Meta("", {service.title.empty() ? std::string_view() : std::string_view(service.code),
                                 service.kindName});
    if (!meta.empty()) page += "<p class=\"meta\">" + meta + "</p>\n";
    for (const DigestRoom& room : service.rooms) {
      const std::string heading = RoomHeading(service, room);
      if (!heading.empty()) page += "<h3>" + heading + "</h3>\n";
      for (const DigestEntry& e : room.entries) AddEntry(page, e);
    }
    page += "</section>\n";
  }
}

void AddMails(std::string& page, const Digest& d) {
  if (d.mails.empty()) return;
  page += "<section id=\"mail\">\n<h2>メール</h2>\n";
  // Only sent mails carry a label; a received one's meta line begins with its sender.
  for (const DigestMail& mail : d.mails) AddEntry(page, mail.entry, mail.sent ? "送信" : "");
  page += "</section>\n";
}

// A name that leaves the DOWN directory, or names none, gets no link.
bool Linkable(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

// Every transfer gets a list item, but only a download with a linkable name gets a link; other
// names stand as plain text.
void AddTransfers(std::string& page, const Digest& d, const DigestPageSetting& setting) {
  if (d.transfers.empty()) return;
  page += "<section id=\"transfers\">\n<h2>ファイル転送</h2>\n<ul class=\"files\">\n";
  for (const DigestTransfer& t : d.transfers) {
    page += "<li>";
    // Without a name the log line is shown as it was, so that the record is not lost from the
    // list.
    if (t.name.empty()) {
      page += HostHtml(t.line);
    } else {
      const std::string name = HostHtml(t.name);
      if (t.download && Linkable(t.name)) {
        // The link encodes the name's own bytes, not the UTF-8 form shown to the reader: a byte
        // 0x83 becomes "%83". The downloads prefix is encoded in the same pass, so it must come in
        // unencoded; a "%20" in it would turn into "%2520".
        page += "<a href=\"" + HtmlEscape(UrlPath(setting.downloads + t.name)) + "\">" + name + "</a>";
      } else {
        page += name;
      }
      const std::string label = std::string(t.download ? "受信" : "送信") + (t.completed ? "" : "（中断）");
      page += " <span class=\"meta\">" + Meta(label, {t.when, t.duration, t.speed}) + "</span>";
    }
    page += "</li>\n";
  }
  page += "</ul>\n</section>\n";
}

// Serves both the billing and the news. The id and label are written unescaped and must be the
// page's own; the id has to match the one AddContents links to.
void AddDated(std::string& page, const std::vector<DatedText>& records, std::string_view id,
              std::string_view label) {
  if (records.empty()) return;
  page += "<section id=\"" + std::string(id) + "\">\n<h2>" + std::string(label) + "</h2>\n";
  for (const DatedText& record : records) {
    if (!record.date.empty()) page += "<p class=\"meta\">" + HostHtml(record.date) + "</p>\n";
    page += "<pre class=\"table\">" + Lines(record.lines) + "</pre>\n";
  }
  page += "</section>\n";
}

void AddCalls(std::string& page, const Digest& d) {
  if (d.calls.empty()) return;
  page +=
      "<section id=\"call\">\n<h2>通信記録</h2>\n<table>\n"
      "<tr><th>開始</th><th>通信時間</th><th>料金</th><th>速度</th></tr>\n";
  for (const DigestCall& c : d.calls) {
    // A call without a start time has its log line put in one cell across the table. The colspan
    // must follow the number of header columns.
    if (c.start.empty()) {
      page += "<tr><td colspan=\"4\">" + HostHtml(c.line) + "</td></tr>\n";
      continue;
    }
    page += "<tr><td>" + HostHtml(c.start) + "</td><td>" + HostHtml(c.duration) + "</td><td>" +
            HostHtml(c.fee) + " 円" + (c.capped ? "（上限で終了）" : "") + "</td><td>" + HostHtml(c.speed) +
            "</td></tr>\n";
  }
  page += "</table>\n</section>\n";
}

}  // namespace

// Builds the page in reading order, with the contents ahead of main and the sections in the order
// of their links. The heading is UTF-8 already, hence HtmlEscape and not HostHtml, which would
// convert it as Shift-JIS; it is escaped once for both of its uses.
std::string DigestPage(const Digest& digest, const DigestPageSetting& setting) {
  const std::string heading = HtmlEscape(setting.heading);
  std::string page = PageStart("RUMO " + heading);
  page += "<header><h1>RUMO ダイジェスト</h1><p>" + heading + "</p></header>\n";
  AddContents(page, digest);
  page += "<main>\n";
  AddServices(page, digest);
  AddMails(page, digest);
  AddTransfers(page, digest, setting);
  AddDated(page, digest.bills, "bill", "課金情報");
  AddCalls(page, digest);
  AddDated(page, digest.news, "news", "お知らせ");
  page += "</main>\n";
  page += PageEnd();
  return page;
}

}  // namespace rumo
