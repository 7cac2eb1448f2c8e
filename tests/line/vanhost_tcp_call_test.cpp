// One access-only call the way the program makes it: the built-in modem dials
// vanhost's server on loopback TCP (served by a thread of its own), logs in
// and out, and the call ends. The other call tests run the host in process.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "host/host_server.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/logout.h"
#include "line/vanhost_call.h"

namespace rumo {
namespace {

// vanhost's server on 127.0.0.1, running until Stop.
struct TcpHost {
  TcpHost() : port(server.Listen(0)), thread([this] { server.Run(); }) {}
  ~TcpHost() { Stop(); }
  TcpHost(const TcpHost&) = delete;
  TcpHost& operator=(const TcpHost&) = delete;

  // Ends the server, hanging up every call.
  void Stop() {
    if (!thread.joinable()) return;
    server.RequestStop();
    thread.join();
  }

  host::SteadyClock clock;
  host::HostServer server{CallHostData(), clock};
  std::uint16_t port;
  std::thread thread;
};

struct TcpCallWorld : CallFixture {
  TcpCallWorld() {
    machine.line.backend = &modem;
    OpenLine(machine.line);
    // The host runs in real time: each wait gives it a moment before the
    // virtual clock jumps.
    clock.SetSettle(20'000);
    Ap().phone = "127.0.0.1:" + std::to_string(host.port);
  }

  TcpHost host;
  VirtualModem modem{dir.File("RUMO.PHN"), false};
};

TEST(VanhostTcpCall, AnAccessOnlyCallThroughTheModemOverLoopback) {
  TcpCallWorld world;
  ASSERT_TRUE(DialAccessPoint(world.program, 1));
  EXPECT_TRUE(world.screens.ShowedMessage("CONNECT 9600" + S(" で接続")));
  EXPECT_EQ(Login(world.program), WaitEnd::kMatched);
  EXPECT_FALSE(world.program.call.loginFailed);
  EXPECT_TRUE(world.program.call.mailArrived);

  world.keys.TypeAt(world.clock.Now() + kSecond, "y");
  AskLogout(world.program);
  ASSERT_TRUE(TerminalUntilLineLoss(world));
  world.host.Stop();

  EXPECT_EQ(CallerLines(world.host.server.FindTranscript(1)),
            (std::vector<std::string>{"PCVAN", "RUM00001", "<hidden>", "N", "N", "Q"}));
  EXPECT_TRUE(world.screens.ShowedMessage(S("回線が切断されました")));
  EXPECT_FALSE(world.program.call.carrierPresent);
  EXPECT_EQ(world.PlacesHolding(kPassword), std::vector<std::string>{});
}

}  // namespace
}  // namespace rumo
