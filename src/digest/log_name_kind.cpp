// Service log names end in the kind's suffix, then for the numbered kinds a
// level and a room character (0-9, A-Z); the code before them is at most 5
// bytes and may hold anything, so the suffix is found from the end.
#include "digest/log_name_kind.h"

#include <array>

namespace rumo {
namespace {

struct SuffixKind {
  std::string_view suffix;  // the bytes after the code, level and room left out
  bool numbered;
  LogNameKind kind;
};

constexpr std::array<SuffixKind, 12> kSuffixes = {{
    {"_", true, {DigestLogKind::kService, RoomArea::kForum, false}},
    {"%", true, {DigestLogKind::kService, RoomArea::kForum, true}},
    {"~", true, {DigestLogKind::kService, RoomArea::kConference, false}},
    {"&", true, {DigestLogKind::kService, RoomArea::kConference, true}},
    {"#", true, {DigestLogKind::kService, RoomArea::kOsl, false}},
    {"$", true, {DigestLogKind::kService, RoomArea::kLibrary, false}},
    {"~B", false, {DigestLogKind::kEntry, RoomArea::kText, false}},
    {"~T", false, {DigestLogKind::kService, RoomArea::kBoard, false}},
    {"&T", false, {DigestLogKind::kService, RoomArea::kBoard, true}},
    {"~C", false, {DigestLogKind::kService, RoomArea::kBoard, false}},
    {"&C", false, {DigestLogKind::kService, RoomArea::kBoard, true}},
    {"$C", false, {DigestLogKind::kService, RoomArea::kClubLibrary, false}},
}};

constexpr std::size_t kCodeBytes = 5;

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

bool Matches(std::string_view name, const SuffixKind& s) {
  const std::size_t tail = s.suffix.size() + (s.numbered ? 2 : 0);
  if (name.size() <= tail || name.size() > kCodeBytes + tail) return false;
  const std::string_view end = name.substr(name.size() - tail);
  if (!end.starts_with(s.suffix)) return false;
  return !s.numbered || (IsNumberChar(end[end.size() - 2]) && IsNumberChar(end.back()));
}

}  // namespace

LogNameKind KindOfLogName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name == "MAIL") return {DigestLogKind::kMail};
  if (name == "BILL") return {DigestLogKind::kBill};
  if (name == "NEWS") return {DigestLogKind::kNews};
  if (name == "TELFEE.TEL") return {DigestLogKind::kTelfee};
  if (name == "UPDOWN.LOG") return {DigestLogKind::kUpDown};
  for (const SuffixKind& s : kSuffixes) {
    if (Matches(name, s)) return s.kind;
  }
  return {};
}

}  // namespace rumo
