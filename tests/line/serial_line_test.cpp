// Calls over the serial port to a Hayes modem on a pseudo-terminal, with the
// faults real hardware has: a carrier lost with CD dropped or held on, a
// modem that answers nothing, a cable without CTS and CD (local mode), a
// modem that ignores DTR, and a host that falls silent while CD stays on.
// Each call ends once: one TELFEE line, the clock stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/hang_up_call.h"
#include "dialogue/host_wait.h"
#include "line/call_fixture.h"
#include "line/dial_access_point.h"
#include "line/end_of_call.h"
#include "line/login.h"
#include "line/logout.h"
#include "line/pty_modem.h"
#include "line/vanhost_call.h"
#include "line/vanhost_line.h"

namespace rumo {
namespace {

// A host that answers the call and then says nothing at all.
class QuietHost final : public ModemConnection {
 public:
  Status Dial(std::string_view /*number*/, Micros /*now*/) override { return Status::kConnected; }
  Status Continue(std::span<const pollfd> /*fds*/, Micros /*now*/) override { return Status::kConnected; }
  void HangUp() override {}
  std::size_t Send(std::string_view bytes, Micros /*now*/) override { return bytes.size(); }
  std::size_t Receive(std::span<std::uint8_t> /*room*/, Micros /*now*/) override { return 0; }
  [[nodiscard]] bool Closed() const override { return false; }
  Micros PrepareWait(std::vector<pollfd>& /*fds*/, bool /*receive*/, bool /*send*/, Micros /*now*/) override {
    return kForever;
  }
};

// The demo host, whose line stays up after its goodbye until the caller
// hangs up (as a telephone line stays up while the modem holds it).
class HeldLine final : public ModemConnection {
 public:
  explicit HeldLine(ModemConnection& host) : host_(host) {}
  Status Dial(std::string_view number, Micros now) override { return host_.Dial(number, now); }
  Status Continue(std::span<const pollfd> fds, Micros now) override { return host_.Continue(fds, now); }
  void HangUp() override { host_.HangUp(); }
  std::size_t Send(std::string_view bytes, Micros now) override { return host_.Send(bytes, now); }
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override { return host_.Receive(room, now); }
  [[nodiscard]] bool Closed() const override { return false; }
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) override {
    return host_.PrepareWait(fds, receive, send, now);
  }

 private:
  ModemConnection& host_;
};

// Access point 1 through the serial port to far, global recording on.
struct SerialCall : CallFixture {
  explicit SerialCall(ModemConnection& far, std::string_view userId = "RUM00001") : modem(clock, far) {
    machine.line.backend = &modem;
    machine.line.name = modem.Device();
    OpenLine(machine.line);
    program.config.config.userId[0] = userId;
    program.config.config.globalRecording = 1;
  }

  void UseLocalMode() { SetLocalLine(program.config.config, 0, true); }
  [[nodiscard]] std::vector<std::string> TelfeeLines() const {
    std::vector<std::string> lines;
    const std::string text = FileText("TEL/TELFEE.TEL");
    for (std::size_t at = 0, end = 0; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
      lines.push_back(text.substr(at, end - at));
    }
    return lines;
  }
  [[nodiscard]] std::string GlobalLog() const { return FileText("LOG/VAN0304.LOG"); }
  // The call ended: once, with its fee line, the clock stopped and F10 free to quit.
  void ExpectEndedOnce() {
    EXPECT_FALSE(program.call.carrierPresent);
    EXPECT_FALSE(machine.timer.clockShown);
    EXPECT_FALSE(CheckLineLoss(program));
    EXPECT_EQ(TelfeeLines().size(), 1U) << FileText("TEL/TELFEE.TEL");
    EXPECT_TRUE(screens.ShowedMessage(S("回線が切断されました")));
  }

  PtyModem modem;
};

#define SKIP_WITHOUT_PTY(world) \
  if (!(world).modem.Ready()) GTEST_SKIP() << "no pseudo-terminals here"

TEST(SerialLine, TheHostHangingUpEndsTheCallWithCdDroppedHeldOnOrAbsent) {
  struct Case {
    const char* what;
    bool cdHeldOn;
    bool threeWire;  // and local mode
  };
  for (const Case& c :
       {Case{"CD drops", false, false}, Case{"CD held on (AT&C0): NO CARRIER ends it", true, false},
        Case{"no CTS and no CD, local mode", false, true}}) {
    SCOPED_TRACE(c.what);
    host::InProcessHost host(CallHostData(), "0355550001");
    SerialCall world(host, "RUM00012");  // the host hangs up at its command prompt
    SKIP_WITHOUT_PTY(world);
    world.modem.cdHeldOn = c.cdHeldOn;
    world.modem.threeWire = c.threeWire;
    if (c.threeWire) world.UseLocalMode();
    ASSERT_TRUE(DialAccessPoint(world.program, 1));
    EXPECT_EQ(world.program.call.carrierSpeed.View(), "9600");
    EXPECT_TRUE(Arrived(Login(world.program)) || CarrierLost(world.program));
    EXPECT_FALSE(world.modem.Online());
    ASSERT_TRUE(TerminalUntilLineLoss(world));
    world.ExpectEndedOnce();
    EXPECT_NE(world.GlobalLog().find("NO CARRIER"), std::string::npos);
    EXPECT_EQ(world.GlobalLog().find("*** RUMO"), std::string::npos) << "the host hung up, not the program";
  }
}

TEST(SerialLine, AModemThatAnswersNothingIsNamedWithItsSpeed) {
  host::InProcessHost host(CallHostData(), "0355550001");
  SerialCall world(host);
  SKIP_WITHOUT_PTY(world);
  world.modem.mute = true;
  EXPECT_FALSE(DialAccessPoint(world.program, 1));
  EXPECT_TRUE(world.screens.ShowedMessage(S("モデムが応答しません: ") + world.modem.Device() + " 9600 bps"));
  EXPECT_LT(world.clock.Now(), 10 * kSecond);
  EXPECT_FALSE(world.program.call.carrierPresent);
}

// The log-out's hang-up: DTR alone, or for a modem set to ignore it (&D0)
// the escape and ATH, 2 s after DTR fell; the global log says which.
TEST(SerialLine, AModemThatIgnoresDtrIsHungUpByTheEscapeAndAth) {
  struct Case {
    const char* what;
    bool ignoresDtr;
    bool local;
    HangUpWay way;
  };
  for (const Case& c :
       {Case{"DTR", false, false, HangUpWay::kDtr}, Case{"&D0", true, false, HangUpWay::kEscapeAndAth},
        Case{"&D0 in local mode", true, true, HangUpWay::kEscapeAndAth}}) {
    SCOPED_TRACE(c.what);
    host::InProcessHost host(CallHostData(), "0355550001");
    HeldLine line(host);
    SerialCall world(line);
    SKIP_WITHOUT_PTY(world);
    world.modem.ignoresDtr = c.ignoresDtr;
    if (c.local) world.UseLocalMode();
    ASSERT_TRUE(DialAccessPoint(world.program, 1));
    ASSERT_TRUE(Arrived(Login(world.program)));
    const Micros before = world.clock.Now();
    EXPECT_EQ(Logout(world.program), WaitEnd::kMatched);
    EXPECT_EQ(world.modem.DtrDrops(), 1);
    EXPECT_EQ(world.modem.Escapes(), c.way == HangUpWay::kEscapeAndAth ? 1 : 0);
    EXPECT_FALSE(world.modem.Online());
    EXPECT_LT(world.clock.Now() - before, 12 * kSecond);
    ASSERT_TRUE(TerminalUntilLineLoss(world));
    world.ExpectEndedOnce();
    const std::string note(HangUpNote(c.way));
    EXPECT_TRUE(world.GlobalLog().ends_with(note)) << world.GlobalLog().substr(world.GlobalLog().size() - 80);
  }
}

TEST(SerialLine, ASilentHostIsHungUpAndTheCallEndsWithCdHeldOn) {
  QuietHost host;
  SerialCall world(host);
  SKIP_WITHOUT_PTY(world);
  world.modem.cdHeldOn = true;
  ASSERT_TRUE(DialAccessPoint(world.program, 1));
  static_cast<void>(Login(world.program));
  EXPECT_GE(world.clock.Now(), kHostSilenceLimit);
  EXPECT_EQ(world.modem.DtrDrops(), 1);
  EXPECT_FALSE(world.modem.Online());
  ASSERT_TRUE(TerminalUntilLineLoss(world));
  world.ExpectEndedOnce();
  EXPECT_TRUE(world.TelfeeLines()[0].starts_with("1995/03/04 09:05:"));
  EXPECT_NE(world.TelfeeLines()[0].find(" 00:03:"), std::string::npos) << "three minutes of silence";
  EXPECT_TRUE(world.GlobalLog().ends_with(HangUpNote(HangUpWay::kDtr)));
}

}  // namespace
}  // namespace rumo
