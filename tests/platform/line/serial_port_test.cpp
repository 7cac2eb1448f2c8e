// The serial backend on a pseudo-terminal: raw 8N1 set up, the speed, bytes
// both ways, the tty's settings restored, and the errors that name the device.
#include "platform/line/serial_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/line/make_line_backend.h"
#include "platform/line/virtual_modem.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_takeover.h"
#include "platform/machine/virtual_clock.h"
#include "platform/utilities/fatal_error.h"

namespace rumo {
namespace {

// A pseudo-terminal pair; the test is the far end on the master side.
struct PtyFixture : testing::Test {
  void SetUp() override {
    // O_NOCTTY keeps the pseudo-terminal from becoming the test process's controlling terminal.
    master.Reset(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    // A system without pseudo-terminals skips these tests instead of failing them.
    if (!master.Valid() || grantpt(master.Get()) != 0 || unlockpt(master.Get()) != 0) {
      GTEST_SKIP() << "no pseudo-terminals here";
    }
    device = ptsname(master.Get());
    // The slave keeps its settings only while someone holds it open.
    holder.Reset(open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(holder.Valid());
    // These are the settings before any port has touched the tty, and the restore tests compare
    // against them.
    ASSERT_EQ(tcgetattr(holder.Get(), &before), 0);
  }
  // A failed open is reported here but still returns null, so a test that goes on to use the port
  // asserts it first.
  std::unique_ptr<SerialPort> OpenPort() {
    std::string error;
    auto port = SerialPort::Open(device, error);
    EXPECT_TRUE(port) << error;
    return port;
  }

  UniqueFd master;
  UniqueFd holder;
  std::string device;
  termios before{};
};

using SerialPortPty = PtyFixture;

TEST_F(SerialPortPty, SetsRawEightBitsAndTheSpeed) {
  auto port = OpenPort();
  ASSERT_TRUE(port);
  termios now{};
  // The settings belong to the tty, not to one descriptor, so the holder's descriptor sees what
  // the port has set.
  ASSERT_EQ(tcgetattr(holder.Get(), &now), 0);
  EXPECT_EQ(now.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(now.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(now.c_lflag & (ICANON | ECHO | ISIG), 0u);
  // ICRNL would turn a received CR into LF, and IXON would swallow the XON and XOFF bytes as flow
  // control.
  EXPECT_EQ(now.c_iflag & (IXON | ICRNL), 0u);
  EXPECT_EQ(now.c_oflag & OPOST, 0u);

  struct Case {
    std::uint32_t bitsPerSecond;
    speed_t code;
  };
  // The last two speeds have no termios code and take the next lower one, not the nearest: 15600
  // is closer to 19200 but gives B9600, and 31200 is closer to 38400 but gives B19200.
  for (const Case c : {Case{2400, B2400}, Case{38400, B38400}, Case{15600, B9600}, Case{31200, B19200}}) {
    port->SetSpeed(c.bitsPerSecond);
    ASSERT_EQ(tcgetattr(holder.Get(), &now), 0);
    EXPECT_EQ(cfgetospeed(&now), c.code) << c.bitsPerSecond;
  }
}

TEST_F(SerialPortPty, BytesPassBothWaysAndRtsOffHoldsReception) {
  auto port = OpenPort();
  ASSERT_TRUE(port);
  port->SetRts(true);
  for (const char c : std::string("AT\r")) port->Transmit(static_cast<std::uint8_t>(c), 0);
  // The bytes were written one by one and may arrive in more than one read.
  std::string got;
  // The loop ends at three bytes, on a read that yields nothing, or when 5 s pass with no data, so
  // a lost byte fails the comparison below and does not hang the test.
  for (pollfd p{master.Get(), POLLIN, 0}; got.size() < 3 && poll(&p, 1, 5000) == 1;) {
    std::array<char, 8> chunk{};
    const ssize_t n = read(master.Get(), chunk.data(), chunk.size());
    if (n <= 0) break;
    got.append(chunk.data(), static_cast<std::size_t>(n));
  }
  EXPECT_EQ(got, "AT\r");

  ASSERT_EQ(write(master.Get(), "\x82\xA0OK\r\n", 6), 6);  // 8-bit bytes pass unchanged
  std::vector<pollfd> fds;
  port->PrepareWait(fds, true, 0);
  ASSERT_EQ(fds.size(), 1u);
  // Waiting until the bytes are readable on the port's side gives the next check its meaning:
  // Receive then returns 0 because RTS is off, not because nothing has arrived.
  ASSERT_EQ(poll(fds.data(), 1, 5000), 1);
  port->SetRts(false);
  std::array<std::uint8_t, 16> room{};
  EXPECT_EQ(port->Receive(room, 0), 0u);
  fds.clear();
  port->PrepareWait(fds, true, 0);
  // A descriptor with unread bytes would make every poll return at once, so the port leaves it out
  // while RTS is off.
  EXPECT_TRUE(fds.empty());
  port->SetRts(true);
  // The bytes stayed queued while RTS was off, and all six come out now.
  ASSERT_EQ(port->Receive(room, 0), 6u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(room.data()), 6), "\x82\xA0OK\r\n");
  EXPECT_TRUE(port->TxReady(0));
}

TEST_F(SerialPortPty, ClosingRestoresTheTtysSettings) {
  OpenPort().reset();
  termios after{};
  ASSERT_EQ(tcgetattr(holder.Get(), &after), 0);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(cfgetospeed(&after), cfgetospeed(&before));
}

// A fatal error and SIGTERM during a call give the tty its own settings back
// (with DTR off, which a pseudo-terminal cannot show) and free the device.
TEST_F(SerialPortPty, WaysOutOfTheProcessRestoreTheTty) {
  // c_oflag and the speed are not compared here. A failed ASSERT leaves only this lambda, and the
  // test goes on.
  const auto expectSettingsAsBefore = [&] {
    termios after{};
    ASSERT_EQ(tcgetattr(holder.Get(), &after), 0);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
  };
  // The block runs in a child process, but the tty is shared, so the parent can check afterwards
  // what the child left behind. The process ends inside FatalIoError, so the restore cannot depend
  // on the port's destructor running at the end of the block.
  EXPECT_EXIT(
      {
        auto port = OpenPort();
        FatalIoError(IoOperation::kWrite, "RUMO.LOG", kDiskWriteError, "disk full");
      },
      testing::ExitedWithCode(kDiskWriteError), "Runtime error 101");
  expectSettingsAsBefore();
  // The process must die of SIGTERM itself, not exit with a code. The std::exit(0) is reached only
  // if Pump returns after the signal, and then KilledBySignal fails the test.
  EXPECT_EXIT(
      {
        VirtualClock clock;
        Machine machine(clock);
        auto port = OpenPort();
        machine.line.backend = port.get();
        TakeTimerAndLine(machine, 4);
        raise(SIGTERM);
        Pump(machine, 0);
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
  expectSettingsAsBefore();
  // The device can be opened again, so no claim of the ended children is left on it.
  EXPECT_TRUE(OpenPort());
}

TEST_F(SerialPortPty, ASecondOpenIsRefusedNamingTheHolder) {
  auto first = OpenPort();
  ASSERT_TRUE(first);
  std::string error;
  EXPECT_FALSE(SerialPort::Open(device, error));
  EXPECT_NE(error.find(device), std::string::npos) << error;
  // Both opens happen in this process, so the holder named in the message is the test's own pid.
  EXPECT_NE(error.find("in use by process " + std::to_string(getpid())), std::string::npos) << error;

  // Let go, the device is free again.
  first.reset();
  EXPECT_TRUE(OpenPort());
}

TEST(SerialPortErrors, NameTheDeviceAndTheReason) {
  const std::string missing = "/nonexistent/ttyUSB9";
  std::string error;
  EXPECT_FALSE(SerialPort::Open(missing, error));
  EXPECT_NE(error.find(missing), std::string::npos) << error;
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;

  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "not_a_tty";
  // A regular file exists and can be opened, so this reaches the terminal check and not the
  // missing-file error. The temporary stream closes at the end of the statement, before Open runs.
  std::ofstream(file) << "x";
  error.clear();
  EXPECT_FALSE(SerialPort::Open(file.string(), error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("not a terminal"), std::string::npos) << error;
  std::filesystem::remove(file);
}

TEST(MakeLineBackend, ChoosesByTheSetting) {
  struct Case {
    const char* setting;
    bool modem;
    bool paced;
    bool local;
    const char* errorPart;  // empty: no error
  };
  // A device path may itself contain a comma: "a,b" is kept whole as a path because "b" is no
  // option. "pace" is an option, but only the modem takes it, so with a device the whole setting
  // is refused. `local` is reported even when the device fails to open.
  const auto cases = std::to_array<Case>({
      {"", true, false, false, ""},
      {"modem", true, false, false, ""},
      {"modem,pace", true, true, false, ""},
      {"modem,local,pace", true, true, true, ""},
      {",local", true, false, true, ""},
      {"/nonexistent/ttyS0", false, false, false, "/nonexistent/ttyS0: open"},
      {"/nonexistent/ttyS0,local", false, false, true, "/nonexistent/ttyS0: open"},
      {"/nonexistent/a,b", false, false, false, "/nonexistent/a,b: open"},
      {"/nonexistent/ttyS0,pace", false, false, false, "RUMO_LINE=/nonexistent/ttyS0,pace"},
      {"fast", false, false, false, "RUMO_LINE=fast"},
  });
  for (const Case& c : cases) {
    LineBackendChoice choice = MakeLineBackend(c.setting, "phonebook");
    auto* modem = dynamic_cast<VirtualModem*>(choice.backend.get());
    EXPECT_EQ(modem != nullptr, c.modem) << c.setting;
    EXPECT_EQ(choice.local, c.local) << c.setting;
    // An empty errorPart is found in any string, so for the modem rows this proves nothing; the
    // check for an empty error further down covers them.
    EXPECT_NE(choice.error.find(c.errorPart), std::string::npos) << c.setting << ": " << choice.error;
    if (modem == nullptr) continue;
    EXPECT_TRUE(choice.error.empty());
    // A paced modem's transmitter is busy after a tick's worth of bytes.
    modem->SetSpeed(2400);
    bool busy = false;
    // The time stays at 0, so a paced modem gains no new allowance. Ten bytes at 2400 bps are
    // about 42 ms of line time, and it must turn busy somewhere among them; an unpaced one stays
    // ready through all ten.
    for (int i = 0; i < 10 && !busy; ++i) {
      modem->Transmit('A', 0);
      busy = !modem->TxReady(0);
    }
    EXPECT_EQ(busy, c.paced) << c.setting;
  }
}

}  // namespace
}  // namespace rumo
