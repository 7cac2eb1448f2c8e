// The built-in modem end to end over loopback TCP: commands and results,
// dialing (connected, busy, unanswered, by phonebook), the call's socket,
// plain and telnet calls, the call's end from either side, RTS holding the
// far end, and pacing on the virtual clock.
#include "platform/line/virtual_modem.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/line/tcp_call.h"
#include "platform/machine/virtual_clock.h"
#include "platform/utilities/unique_fd.h"

namespace rumo {
namespace {

using namespace std::string_literals;

constexpr Micros kSecond = 1'000'000;

// A TCP socket bound to a free loopback port; listening when asked.
struct LoopbackPort {
  explicit LoopbackPort(bool listening, int backlog = 8) {
    fd.Reset(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&address), &length), 0);
    port = ntohs(address.sin_port);
    if (listening) {
      EXPECT_EQ(listen(fd.Get(), backlog), 0);
    }
  }
  [[nodiscard]] std::string Address() const { return "127.0.0.1:" + std::to_string(port); }
  [[nodiscard]] UniqueFd Accept() const {
    return UniqueFd(accept4(fd.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
  }

  UniqueFd fd;
  int port = 0;
};

// A listener whose queue is full: the next caller's handshake hangs, as a
// call that nobody answers.
struct UnansweredPort {
  UnansweredPort() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(far.port));
    EXPECT_EQ(connect(waiting.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  LoopbackPort far{true, 0};
  UniqueFd waiting{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
};

// What the far end has received, once it is `count` bytes or the socket
// closed; the real-time limit is only a safety net.
std::string ReadCount(int fd, std::size_t count) {
  std::string text;
  std::array<char, 4096> buffer{};
  while (text.size() < count) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 5000) != 1) break;
    const ssize_t n = recv(fd, buffer.data(), std::min(buffer.size(), count - text.size()), 0);
    if (n <= 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return text;
}

class VirtualModemTest : public testing::Test {
 protected:
  explicit VirtualModemTest(bool paced = false) : modem(phonebook.string(), paced) {
    // The far end is a real socket: each wait first gives the kernel a
    // moment before virtual time jumps.
    clock.SetSettle(20'000);
    modem.SetDtr(true);
    modem.SetRts(true);
  }
  ~VirtualModemTest() override { std::filesystem::remove(phonebook); }

  // Types text into the modem as the DTE, each byte when the modem takes it.
  void Type(std::string_view text) {
    for (const char c : text) {
      RunUntil([&] { return modem.TxReady(clock.Now()); }, kSecond, false);
      modem.Transmit(static_cast<std::uint8_t>(c), clock.Now());
    }
  }

  // One round of the pump's work: wait for the modem's descriptors or
  // deadline, let it act, and take what it delivers.
  void Step(bool receive = true) {
    std::vector<pollfd> fds;
    const Micros deadline = modem.PrepareWait(fds, receive, clock.Now());
    clock.Wait(fds, deadline);
    modem.Service(fds, clock.Now());
    if (!receive) return;
    std::array<std::uint8_t, 512> room{};
    const std::size_t n = modem.Receive(room, clock.Now());
    received.append(reinterpret_cast<const char*>(room.data()), n);
  }

  // Steps until done() or `limit` of virtual time has passed; a real-time
  // net stops a loop that would never end.
  bool RunUntil(const std::function<bool()>& done, Micros limit, bool receive = true) {
    const Micros end = clock.Now() + limit;
    const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (clock.Now() > end || std::chrono::steady_clock::now() > realEnd) return false;
      Step(receive);
    }
    return true;
  }

  bool Await(std::string_view text, Micros limit = 60 * kSecond) {
    return RunUntil([&] { return received.find(text) != std::string::npos; }, limit);
  }

  // Dials and comes back with the far end's socket once the CONNECT line
  // is complete.
  UniqueFd Connect(const LoopbackPort& far, std::string_view dial) {
    Type("ATDT" + std::string(dial) + "\r");
    EXPECT_TRUE(RunUntil(
        [&] {
          const std::size_t at = received.find("CONNECT");
          return at != std::string::npos && received.find("\r\n", at) != std::string::npos;
        },
        60 * kSecond))
        << received;
    return far.Accept();
  }

  std::filesystem::path phonebook =
      std::filesystem::path(testing::TempDir()) / ("phonebook" + std::to_string(getpid()) + ".txt");
  VirtualClock clock;
  VirtualModem modem;
  std::string received;
};

TEST_F(VirtualModemTest, AtzIsEchoedAndAnsweredOk) {
  Type("ATZ\r");
  ASSERT_TRUE(Await("OK\r\n"));
  EXPECT_EQ(received, "ATZ\r\r\nOK\r\n");
}

TEST(TcpCallSocket, SendsAShortWriteWithoutWaitingForAnAcknowledgement) {
  LoopbackPort far(true);
  TcpCall call("");
  ModemConnection::Status status = call.Dial(far.Address(), 0);
  while (status == ModemConnection::Status::kConnecting) {
    pollfd p{call.Fd(), POLLOUT, 0};
    ASSERT_EQ(poll(&p, 1, 5000), 1);
    status = call.Continue(std::span(&p, 1), 0);
  }
  ASSERT_EQ(status, ModemConnection::Status::kConnected);
  int noDelay = 0;
  socklen_t size = sizeof noDelay;
  ASSERT_EQ(getsockopt(call.Fd(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
  EXPECT_NE(noDelay, 0);
}

TEST_F(VirtualModemTest, ChainedCommandsTakeEffectTogether) {
  Type("ATE0V0X4\r");
  ASSERT_TRUE(Await("0\r"));
  EXPECT_EQ(received, "ATE0V0X4\r0\r");  // echoed while E1 was still in force
  received.clear();
  Type("ATQ\r");
  ASSERT_TRUE(Await("0\r"));
  EXPECT_EQ(received, "0\r");
  received.clear();
  Type("ATJ\r");
  ASSERT_TRUE(Await("4\r"));
}

TEST_F(VirtualModemTest, DialingAListeningPortConnectsWithTheDteSpeed) {
  LoopbackPort far(true);
  modem.SetSpeed(2400);
  EXPECT_FALSE(modem.CarrierDetect());
  UniqueFd peer = Connect(far, far.Address());
  EXPECT_NE(received.find("\r\nCONNECT 2400\r\n"), std::string::npos) << received;
  EXPECT_TRUE(modem.CarrierDetect());
  ASSERT_TRUE(peer.Valid());

  // Bytes pass both ways, the far end's without an echo.
  received.clear();
  Type("ID\r");
  EXPECT_EQ(ReadCount(peer.Get(), 3), "ID\r");
  ASSERT_EQ(send(peer.Get(), "PC-VAN\r\n", 8, 0), 8);
  ASSERT_TRUE(Await("PC-VAN\r\n"));
  EXPECT_EQ(received, "PC-VAN\r\n");
}

TEST_F(VirtualModemTest, OutsideLinePrefixesComeBeforeTheAddress) {
  LoopbackPort far(true);
  for (const char* prefix : {"0W,", "#,", "0,", "#W,"}) {
    received.clear();
    UniqueFd peer = Connect(far, prefix + far.Address());
    EXPECT_TRUE(modem.CarrierDetect()) << prefix;
    modem.SetDtr(false);
    modem.SetDtr(true);
  }
}

TEST_F(VirtualModemTest, ARefusedCallIsBusy) {
  LoopbackPort closed(false);  // bound, not listening: the connect is refused
  Type("ATDT" + closed.Address() + "\r");
  ASSERT_TRUE(Await("BUSY\r\n"));
  EXPECT_FALSE(modem.CarrierDetect());
  received.clear();
  Type("AT\r");  // back in command state
  EXPECT_TRUE(Await("OK\r\n"));
}

TEST_F(VirtualModemTest, UnansweredCallEndsAfterS7Seconds) {
  UnansweredPort nobody;
  Type("ATS7=30DT" + nobody.far.Address() + "\r");
  const Micros dialled = clock.Now();
  ASSERT_TRUE(Await("NO CARRIER\r\n", 120 * kSecond)) << received;
  EXPECT_EQ(clock.Now() - dialled, 30 * kSecond);
  EXPECT_FALSE(modem.CarrierDetect());
}

TEST_F(VirtualModemTest, NumbersThatCannotBeReachedGiveNoCarrier) {
  for (const char* dial : {"ATDT0312345678\r", "ATDT127.0.0.1:0\r", "ATDThost:\r", "ATD\r"}) {
    received.clear();
    Type(dial);
    EXPECT_TRUE(Await("NO CARRIER\r\n", kSecond)) << dial << received;
  }
}

TEST_F(VirtualModemTest, PhonebookNumberDialsItsAddress) {
  LoopbackPort far(true);
  std::ofstream(phonebook) << "03-5555-0001 " << far.Address() << "\n";
  UniqueFd peer = Connect(far, "0W,0355550001");
  EXPECT_TRUE(modem.CarrierDetect());
  EXPECT_TRUE(peer.Valid());
}

TEST_F(VirtualModemTest, FarEndClosingEndsTheCallAfterItsLastBytes) {
  LoopbackPort far(true);
  UniqueFd peer = Connect(far, far.Address());
  received.clear();
  ASSERT_EQ(send(peer.Get(), "bye\r\n", 5, 0), 5);
  peer.Reset();
  ASSERT_TRUE(Await("NO CARRIER\r\n"));
  EXPECT_EQ(received, "bye\r\n\r\nNO CARRIER\r\n");
  EXPECT_FALSE(modem.CarrierDetect());
}

TEST_F(VirtualModemTest, DtrOffForASecondDropsTheCall) {
  LoopbackPort far(true);
  UniqueFd peer = Connect(far, far.Address());
  received.clear();
  modem.SetDtr(false);
  clock.Advance(kSecond);
  modem.SetDtr(true);
  EXPECT_FALSE(modem.CarrierDetect());
  ASSERT_TRUE(Await("NO CARRIER\r\n"));
  char byte;
  EXPECT_EQ(recv(peer.Get(), &byte, 1, 0), 0);  // the far end sees the close
}

TEST_F(VirtualModemTest, AByteWhileDialingAbandonsTheCall) {
  UnansweredPort nobody;
  Type("ATDT" + nobody.far.Address() + "\r");
  Step();
  Type(" ");
  ASSERT_TRUE(Await("NO CARRIER\r\n", kSecond));
  EXPECT_LT(clock.Now(), 50 * kSecond);
}

TEST_F(VirtualModemTest, RtsOffHoldsTheFarEnd) {
  LoopbackPort far(true);
  UniqueFd peer = Connect(far, far.Address());
  received.clear();
  modem.SetRts(false);
  ASSERT_EQ(send(peer.Get(), "held", 4, 0), 4);
  std::vector<pollfd> fds;
  modem.PrepareWait(fds, true, clock.Now());
  EXPECT_TRUE(fds.empty());  // nothing watched: the pump would not wake
  std::array<std::uint8_t, 16> room{};
  EXPECT_EQ(modem.Receive(room, clock.Now()), 0u);
  modem.SetRts(true);
  ASSERT_TRUE(Await("held"));
}

TEST_F(VirtualModemTest, PowerOffDropsCsAndTheCall) {
  LoopbackPort far(true);
  UniqueFd peer = Connect(far, far.Address());
  EXPECT_TRUE(modem.ClearToSend());
  modem.SetPowered(false);
  EXPECT_FALSE(modem.ClearToSend());
  EXPECT_FALSE(modem.CarrierDetect());
  char byte;
  EXPECT_EQ(recv(peer.Get(), &byte, 1, 0), 0);
  received.clear();
  Type("AT\r");  // an unpowered modem neither echoes nor answers
  Step();
  EXPECT_EQ(received, "");
  modem.SetPowered(true);
  Type("AT\r");
  EXPECT_TRUE(Await("AT\r\r\nOK\r\n"));
}

// A telnet host: its negotiation answered, its IAC IAC and CR NUL undone,
// the DTE's 0xFF doubled; by address and by phonebook.
TEST_F(VirtualModemTest, ATelnetAddressSpeaksTelnet) {
  LoopbackPort far(true);
  std::ofstream(phonebook) << "0120-000-111 telnet:" << far.Address() << "\n";
  for (const std::string& dial : {"telnet:" + far.Address(), std::string("0120000111")}) {
    SCOPED_TRACE(dial);
    received.clear();
    UniqueFd peer = Connect(far, dial);
    ASSERT_TRUE(peer.Valid());
    received.clear();
    const std::string host = "\xFF\xFD\x00\xFF\xFB\x01\x83\x41\xFF\xFF\x83\x42\r\0\r\n"s;
    ASSERT_EQ(send(peer.Get(), host.data(), host.size(), 0), static_cast<ssize_t>(host.size()));
    ASSERT_TRUE(Await("\r\n"));
    EXPECT_EQ(received, "\x83\x41\xFF\x83\x42\r\r\n");
    EXPECT_EQ(ReadCount(peer.Get(), 6), "\xFF\xFB\x00\xFF\xFE\x01"s) << "WILL BINARY, DONT ECHO";
    Type("\xFF\r");
    EXPECT_EQ(ReadCount(peer.Get(), 3), "\xFF\xFF\r") << "binary: CR as it is";
    modem.SetDtr(false);
    modem.SetDtr(true);
  }
}

TEST_F(VirtualModemTest, APlainAddressPassesEveryByte) {
  LoopbackPort far(true);
  UniqueFd peer = Connect(far, far.Address());
  received.clear();
  const std::string host = "\xFF\xFD\x00\r\0"s;
  ASSERT_EQ(send(peer.Get(), host.data(), host.size(), 0), static_cast<ssize_t>(host.size()));
  ASSERT_TRUE(RunUntil([&] { return received.size() == host.size(); }, kSecond));
  EXPECT_EQ(received, host);
  Type("\xFF\r");
  EXPECT_EQ(ReadCount(peer.Get(), 2), "\xFF\r");
}

class PacedModemTest : public VirtualModemTest {
 protected:
  PacedModemTest() : VirtualModemTest(true) {}
};

TEST_F(PacedModemTest, BothDirectionsMoveAtTheDteSpeed) {
  for (const std::uint32_t speed : {2400u, 9600u, 38400u}) {
    const std::size_t byteCount = std::size_t{speed} / 10 * 5;  // five seconds of line time
    LoopbackPort far(true);
    modem.SetSpeed(speed);
    UniqueFd peer = Connect(far, far.Address());
    const double expected = static_cast<double>(byteCount) * 10 / speed * kSecond;

    // From the far end: all of it waits in the socket before the clock starts.
    const std::string block(byteCount, 'x');
    ASSERT_EQ(send(peer.Get(), block.data(), block.size(), 0), static_cast<ssize_t>(byteCount));
    received.clear();
    Micros start = clock.Now();
    ASSERT_TRUE(RunUntil([&] { return received.size() >= byteCount; }, 60 * kSecond));
    EXPECT_NEAR(static_cast<double>(clock.Now() - start), expected, expected * 0.02) << speed;

    // To the far end.
    start = clock.Now();
    for (std::size_t i = 0; i < byteCount; ++i) {
      ASSERT_TRUE(RunUntil([&] { return modem.TxReady(clock.Now()); }, kSecond, false));
      modem.Transmit('y', clock.Now());
    }
    Step(false);  // the last bytes go on the pump's next turn
    EXPECT_NEAR(static_cast<double>(clock.Now() - start), expected, expected * 0.02) << speed;
    EXPECT_EQ(ReadCount(peer.Get(), byteCount).size(), byteCount);
    modem.SetDtr(false);
    modem.SetDtr(true);
    received.clear();
  }
}

}  // namespace
}  // namespace rumo
