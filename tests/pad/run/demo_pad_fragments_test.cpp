// PAD fragments against the demo host in process: what reaches the host for
// each kind of line, and for a block the file ends too soon.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "host/host_data_file.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/vanhost_line.h"
#include "pad/run/interpret_pad_text.h"
#include "pad/run/pad_interpreter.h"
#include "pad/script/pad_line_reader.h"
#include "patrol/visit/visit_world.h"

namespace rumo {
namespace {

struct Fragment {
  const char* name;
  std::string_view pad;
  std::vector<std::string> sent;  // after the log-in
};

TEST(DemoPadFragments, TheHostReceivesWhatEachLineAsks) {
  const std::vector<Fragment> cases = {
      {"star line", "*TOP\r\n", {"TOP"}},
      {"empty line", "\r\n", {""}},
      {"comment", "/ a comment\r\n", {}},
      {"unknown command", "#NOSUCH\r\n", {}},
      // The file's end closes the body: the posting is still finished.
      {"block without its end",
       "#POST\r\n#JUMP=PCSOFT,1\r\n#MES=1\r\n#TITLE=T\r\nbody\r\n",
       {"J PCSOFT", "1", "W1", "T", "body", "..", "G", "M"}},
      // A header the file cuts short sends nothing at all.
      {"header without its title", "#POST\r\n#JUMP=PCSOFT,1\r\n#MES=1\r\n", {}},
  };
  for (const Fragment& c : cases) {
    SCOPED_TRACE(c.name);
    VisitWorld world;
    VanhostLine line{world.Ap().phone.View(), host::LoadHostData(RUMO_DEMO_DATA)};
    world.machine.line.backend = &line.modem;
    OpenLine(world.machine.line);
    world.program.call.carrierPresent = false;
    world.program.config.config.userId[0] = "RUM00002";
    ASSERT_TRUE(DialAccessPoint(world.program, 1));
    ASSERT_EQ(Login(world.program), WaitEnd::kMatched);
    static_cast<void>(InterpretPadText(world.program, c.pad));
    EXPECT_FALSE(gAbortRequested);
    const std::vector<std::string> sent = line.CallerLines(1);
    ASSERT_GE(sent.size(), 5U);
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 5, sent.end()), c.sent);
  }
}

}  // namespace
}  // namespace rumo
