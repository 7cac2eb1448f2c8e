// The header lines of the MAIL, PROF, BILL and NEWS logs: a 39-character
// label (wider for a long PROF ID), the date text, one line end; the NEWS
// header with an empty line behind it.
#include "dialogue/log_headers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dialogue/call_logs.h"
#include "dialogue/dialogue_fixture.h"
#include "dialogue/log_date_text.h"

namespace rumo {
namespace {

// Runs every header writer against its own log and compares the whole log text, so a missing or
// doubled line end fails as surely as a wrong label. A table supplies the opener, the log, the
// writer and the expected text on either side of the date, and the loop plays each row in a fresh
// fixture.
TEST(LogHeaders, EachHeaderIsItsLabelTheDateAndOneLineEnd) {
  struct Case {
    const char* name;
    void (*open)(const ConfigRecord&, LogFile&);
    // A pointer to member, because the LogSinks object it is applied to does not exist until the
    // loop builds a fixture for the row.
    LogFile LogSinks::*log;
    std::function<void(Program&)> write;
    std::string label;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"sent mail", OpenMailLog, &LogSinks::mail, WriteSentMailHeader,
       "---/ Sent mail /---------------------/ ", "\r\n"},
      {"PROF", OpenProfLog, &LogSinks::prof, [](Program& p) { WriteProfHeader(p, "RUM00001"); },
       "---/ PROF RUM00001 /-----------------/ ", "\r\n"},
      {"short PROF ID", OpenProfLog, &LogSinks::prof, [](Program& p) { WriteProfHeader(p, "AB"); },
       "---/ PROF AB       /-----------------/ ", "\r\n"},
      {"long PROF ID", OpenProfLog, &LogSinks::prof, [](Program& p) { WriteProfHeader(p, "RUM0000123"); },
       "---/ PROF RUM0000123 /-----------------/ ", "\r\n"},
      {"BILL", OpenBillLog, &LogSinks::service, WriteBillHeader, "---/ BILL /--------------------------/ ",
       "\r\n"},
      {"NEWS", OpenNewsLog, &LogSinks::news, WriteNewsHeader, "---/ NEWS /--------------------------/ ",
       "\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.program.config.config.logDir = world.dir.Dir();
    LogFile& log = world.program.logs.*c.log;
    c.open(world.program.config.config, log);
    c.write(world.program);
    EXPECT_EQ(DialogueFixture::LogText(log), c.label + LogDateText(world.clock).Str() + c.after);
    // Guards the table's own labels: an ID of up to eight characters is padded to eight, giving
    // 39, while the ten of RUM0000123 push the rest along by two, giving 41.
    EXPECT_EQ(c.label.size(), c.label.find("RUM0000123") == std::string::npos ? 39U : 41U);
    EXPECT_TRUE(world.peer.Rts()) << "RTS is back on after the write";
  }
}

}  // namespace
}  // namespace rumo
