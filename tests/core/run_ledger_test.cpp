// The run's ledger as logs fill it: the offset of each log's first opening
// in a recorded run, and nothing outside one.
#include "core/run_ledger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log_file.h"
#include "temp_dir.h"

namespace rumo {
namespace {

// Closes the log each time, so the next Append on the same path is a fresh opening that the ledger
// could note again.
void Append(LogFile& log, const std::string& path, std::string_view text) {
  log.OpenAppend(path);
  log.Write(text);
  log.Close();
}

TEST(RunLedger, NotesWhereEachLogFirstGrewInTheRunAndNothingOutsideOne) {
  test::TempDir dir;
  const std::string mail = dir.File("MAIL");
  const std::string bill = dir.File("BILL");
  RunLedger ledger;
  LogFile log(ledger);
  // Built without a ledger: its opening of PROF falls inside the run, yet must add no entry to the
  // two expected below.
  LogFile unnoted;
  Append(log, mail, "before the run\r\n");

  ledger.Begin({.date = {1995, 3, 4}, .time = {9, 5, 7}});
  Append(log, mail, "first\r\n");
  Append(log, bill, "table\r\n");
  Append(log, mail, "second\r\n");  // a later opening moves nothing
  Append(unnoted, dir.File("PROF"), "profile\r\n");
  ledger.End();
  Append(log, bill, "after the run\r\n");

  ASSERT_EQ(ledger.Entries().size(), 2U);
  EXPECT_EQ(ledger.Entries()[0].path, mail);
  // The offset is the file's length when the run first opened it, here 16 bytes. The second
  // opening, at 16 + 7 = 23, must not replace it.
  EXPECT_EQ(ledger.Entries()[0].offset, std::string("before the run\r\n").size());
  EXPECT_EQ(ledger.Entries()[1].path, bill);
  EXPECT_EQ(ledger.Entries()[1].offset, 0U);
  EXPECT_EQ(ledger.Began().time.minute, 5);

  ledger.Begin({});
  EXPECT_TRUE(ledger.Entries().empty()) << "a new run forgets the last one's logs";
}

TEST(RunLedger, HoldsNoMoreThanItsLimit) {
  RunLedger ledger;
  ledger.Begin({});
  // The bound is inclusive, so one name more than the limit is offered. Each name differs, so
  // repeats cannot be what keeps the count down.
  for (std::size_t i = 0; i <= RunLedger::kMaxEntries; ++i) ledger.NoteOpened("LOG" + std::to_string(i), 0);
  EXPECT_EQ(ledger.Entries().size(), RunLedger::kMaxEntries);
}

}  // namespace
}  // namespace rumo
