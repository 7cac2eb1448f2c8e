/*
 * Puts the text together piece by piece in Shift-JIS; the words between the numbers are converted
 * on first use and kept for later calls.
 */
#include "dialogue/log_date_text.h"

#include <string>

#include "core/dos_clock.h"
#include "platform/utilities/calendar.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

struct DateWords {
  std::string year = Sjis(" 年 ");
  std::string month = Sjis(" 月 ");
  // The bracket opened here is closed by the ")  " that follows the weekday's name.
  std::string day = Sjis(" 日 (");
};

const DateWords& Words() {
  static const DateWords words;
  return words;
}

}  // namespace

String255 LogDateText(Clock& clock) {
  // Date and time come from one call, not from two that midnight could separate.
  const auto [date, time] = ReadDosClock(clock);
  String255 text = std::to_string(date.year);
  text += Words().year;
  text += ZeroPad2(date.month).View();
  text += Words().month;
  text += ZeroPad2(date.day).View();
  text += Words().day;
  text += WeekdayName(date.year, date.month, date.day);
  text += ")  ";
  text += ZeroPad2(time.hour).View();
  text += ":";
  text += ZeroPad2(time.minute).View();
  text += ":";
  text += ZeroPad2(time.second).View();
  return text;
}

}  // namespace rumo
