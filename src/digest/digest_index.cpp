/*
 * Names the digest pages by the minute a run began, reads such names back, and writes the HTML
 * index that links them. DigestFileName and ReadDigestFileName must agree on the form, since
 * NewestFirst silently leaves out any file whose name does not read. DigestIndexPage keeps the
 * order it is given, so the pages are to be sorted first.
 */
#include "digest/digest_index.h"

#include <algorithm>
#include <charconv>

#include "digest/html_text.h"
#include "digest/page_frame.h"
#include "platform/utilities/number_text.h"

namespace rumo {
namespace {

constexpr std::string_view kExtension = ".html";
constexpr std::size_t kStampBytes = 13;  // "19950304-0905"
constexpr int kMostPagesAMinute = 999;

bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The first page of a minute has no number: "19950304-0905.html", then "19950304-0905-2.html" for
// n = 2.
std::string DigestFileName(const DosDateAndTime& began, int n) {
  std::string name = std::to_string(began.date.year) + ZeroPad2(began.date.month).Str() +
                     ZeroPad2(began.date.day).Str() + "-" + ZeroPad2(began.time.hour).Str() +
                     ZeroPad2(began.time.minute).Str();
  if (n > 1) name += "-" + std::to_string(n);
  return name + std::string(kExtension);
}

std::optional<DigestPageName> ReadDigestFileName(std::string_view file) {
  // Guarantees a stem of at least 13 bytes, so the fixed positions below are within it.
  if (!file.ends_with(kExtension) || file.size() < kStampBytes + kExtension.size()) return std::nullopt;
  const std::string_view stem = file.substr(0, file.size() - kExtension.size());
  const std::string_view date = stem.substr(0, 8);
  const std::string_view time = stem.substr(9, 4);
  if (!AllDigits(date) || stem[8] != '-' || !AllDigits(time)) return std::nullopt;
  int n = 1;
  if (stem.size() > kStampBytes) {
    const std::string_view suffix = stem.substr(kStampBytes + 1);
    // At most three digits also means that from_chars below cannot overflow.
    if (stem[kStampBytes] != '-' || !AllDigits(suffix) || suffix.size() > 3) return std::nullopt;
    std::from_chars(suffix.data(), suffix.data() + suffix.size(), n);
    // A suffix of 0 or 1 is refused, as the first page is written without one.
    if (n < 2 || n > kMostPagesAMinute) return std::nullopt;
  }
  std::string when(date.substr(0, 4));
  when += "/" + std::string(date.substr(4, 2)) + "/" + std::string(date.substr(6, 2)) + " " +
          std::string(time.substr(0, 2)) + ":" + std::string(time.substr(2, 2));
  return DigestPageName{.file = std::string(file), .when = std::move(when), .n = n};
}

std::vector<DigestPageName> NewestFirst(const std::vector<std::string>& files) {
  std::vector<DigestPageName> pages;
  for (const std::string& file : files) {
    if (std::optional<DigestPageName> page = ReadDigestFileName(file)) pages.push_back(std::move(*page));
  }
  // `when` is zero-padded with the year first, so comparing it as text compares the times. Within
  // a minute n is compared as a number, which puts page 10 above page 9.
  std::ranges::sort(pages, [](const DigestPageName& a, const DigestPageName& b) {
    if (a.when != b.when) return a.when > b.when;
    return a.n > b.n;
  });
  return pages;
}

std::string DigestIndexPage(const std::vector<DigestPageName>& pages) {
  std::string page = PageStart("RUMO ダイジェスト");
  page += "<header><h1>RUMO ダイジェスト</h1><p>巡回ごとの新着</p></header>\n<main>\n";
  if (pages.empty()) page += "<p class=\"none\">まだありません。</p>\n";
  page += "<ul class=\"files\">\n";
  for (const DigestPageName& p : pages) {
    // The file name is first made fit for a URL and then escaped for the attribute it stands in.
    page += "<li><a href=\"" + HtmlEscape(UrlPath(p.file)) + "\">" + HtmlEscape(p.when);
    if (p.n > 1) page += " (" + std::to_string(p.n) + ")";
    page += "</a></li>\n";
  }
  page += "</ul>\n</main>\n" + PageEnd();
  return page;
}

}  // namespace rumo
