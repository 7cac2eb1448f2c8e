/*
 * Turns the raw bytes of a call journal into a record, or into nothing if any check fails, so
 * callers never see a half-valid one.
 */
#include "config/call_journal_record.h"

#include <algorithm>

#include "config/host_record.h"

namespace rumo {
namespace {

constexpr int kFirstDosYear = 1980;
constexpr int kLastYear = 9999;

bool Digits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<CallJournalRecord> DecodeCallJournal(std::span<const std::uint8_t> bytes) {
  // The size must be settled first, because taking a fixed-size first part of a shorter span is
  // undefined.
  if (bytes.size() != CallJournalRecord::kSize) return std::nullopt;
  const auto r = Deserialize<CallJournalRecord>(bytes.first<CallJournalRecord::kSize>());
  // Hours and fee may hold any value; an empty speed passes, as Digits is true for no characters.
  const bool sound = r.tag == kCallJournalTag && r.accessPoint >= 1 && r.accessPoint <= kAccessPoints &&
                     r.startYear >= kFirstDosYear && r.startYear <= kLastYear && r.startMonth >= 1 &&
                     r.startMonth <= 12 && r.startDay >= 1 && r.startDay <= 31 && r.startHour < 24 &&
                     r.startMinute < 60 && r.startSecond < 60 && r.minutes < 60 && r.seconds < 60 &&
                     Digits(r.speed.View());
  if (!sound) return std::nullopt;
  return r;
}

}  // namespace rumo
