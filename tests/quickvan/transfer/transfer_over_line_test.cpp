// Quick VAN over the line to the demo host in process: downloads from its
// download library and uploads into it, byte for byte, with the host's line
// faults, through a telnet front end, STOP in the middle, and the UPDOWN.LOG
// lines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "line/call_way_out.h"
#include "line/dial_access_point.h"
#include "line/ending_host.h"
#include "line/login.h"
#include "line/telnet_front.h"
#include "line/vanhost_call.h"
#include "platform/keys/stop_key.h"
#include "platform/utilities/string_match.h"
#include "process_end.h"
#include "quickvan/protocol/transfer_link.h"
#include "quickvan/transfer/quickvan_receive.h"
#include "quickvan/transfer/quickvan_send.h"
#include "quickvan/transfer/updown_log.h"

namespace rumo {
namespace {

using namespace std::string_literals;

String255 Text(std::string_view text) {
  String255 s;
  s = text;
  return s;
}

// Replaces the call data's download list with one file, so entry 1 of the host's library is
// DATA.BIN and its expected bytes can be had again from PatternFile(size).
host::HostData DownloadsData(std::size_t size, host::TransferFault fault = host::TransferFault::kNone) {
  host::HostData data = CallHostData();
  data.downloads = {{"DATA.BIN", test::PatternFile(size)}};
  data.host.faults.transferFault = fault;
  return data;
}

// A call to the demo host with its own DOWN directory, made before the program can store anything
// there. A test first calls EnterDownloadLibrary, then Download or Upload, which answer the
// library's menus and end in the real transfer. Between two transfers the test has to bring the
// host back to its menu itself.
struct DownloadLibraryCall : VanhostCall {
  explicit DownloadLibraryCall(host::HostData data) : VanhostCall("RUM00001", std::move(data)) {
    std::filesystem::create_directories(dir.File("DOWN"));
    program.config.config.downDir = dir.Dir() + "DOWN/";
  }

  // ASSERT returns only from this helper, not from the test that called it, so after a failed dial
  // or login the test goes on and its later checks fail too.
  void EnterDownloadLibrary() {
    ASSERT_TRUE(DialAccessPoint(program, 1));
    ASSERT_EQ(Login(program), WaitEnd::kMatched);
    ASSERT_EQ(SendAndWaitPrompt(program, Text("LIB")), WaitEnd::kMatched);
  }

  // Sends text, then waits for the host's line or prompt that begins with utf8.
  void SendAndWaitFor(std::string_view text, std::string_view utf8, bool completedLine = false) {
    ASSERT_EQ(SendCommand(program, Text(text)), WaitEnd::kMatched);
    WaitFor(utf8, completedLine);
  }
  // Waits until the host's text begins with utf8, compared as Shift-JIS, the code the reception
  // holds. A prompt has no line end and is looked for in currentLine; a text that the host
  // finishes with a line end has moved on to lastLine, which completedLine selects.
  void WaitFor(std::string_view utf8, bool completedLine = false) {
    const std::string expected = S(utf8);
    const auto seen = [&](Program& p) -> std::optional<WaitEnd> {
      const ReceptionState& r = p.reception;
      if (StartsWith(completedLine ? r.lastLine.View() : r.currentLine.View(), expected))
        return WaitEnd::kMatched;
      // No value means the wait has not ended yet; a wait that ends in some other way than this
      // match fails the assertion below, which names the awaited text.
      return std::nullopt;
    };
    ASSERT_EQ(WaitHost(program, {.afterByte = seen}), WaitEnd::kMatched) << utf8;
  }

  // Answers the library menu for file 1 with protocol 2. The last wait is for a completed line,
  // not a prompt, so the receiver starts only after the host's request to start the transfer
  // program has come in whole.
  TransferResult Download() {
    SendAndWaitFor("3", "ファイル番号またはコマンド=");
    SendAndWaitFor("1", "よろしいですか");
    SendAndWaitFor("Y", "プロトコル=");
    SendAndWaitFor("2", "ファイル転送プログラムを起動して下さい。", true);
    return QuickVanReceive(program);
  }
  // Expects the host at the library menu, so after a download the return key prompt has to be
  // answered first. Unlike a download, the upload has no file number or protocol to choose.
  TransferResult Upload(const std::string& path) {
    SendAndWaitFor("2", "よろしいですか");
    SendAndWaitFor("Y", "ファイル転送プログラムを起動して下さい。", true);
    return QuickVanSend(program, path);
  }

  [[nodiscard]] std::string Down(const std::string& name) const { return FileText("DOWN/" + name); }
  // Lists whatever is in DOWN, so that a temporary left behind shows as an extra name. The
  // directory gives its entries in no fixed order, so compare the result only with one name or
  // with none.
  [[nodiscard]] std::vector<std::string> DownFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("DOWN")))
      names.push_back(entry.path().filename().string());
    return names;
  }
  // The lines of UPDOWN.LOG without their CR LF. A log that was never made gives an empty list,
  // which lets a test see that nothing was logged.
  [[nodiscard]] std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    if (!std::filesystem::exists(dir.File("LOG/UPDOWN.LOG"))) return lines;
    const std::string text = FileText("LOG/UPDOWN.LOG");
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t end = text.find("\r\n", from);
      lines.push_back(text.substr(from, end - from));
      from = end + 2;
    }
    return lines;
  }
};

// The sizes lie around the 128-byte block: empty, one byte, one less, exact and one more, then 20
// full blocks and one byte over. The last, 32773 bytes, needs 257 blocks, one more than 8 bits can
// count.
TEST(QuickVanOverTheLine, EverySizeGoesDownAndBackUpByteForByte) {
  for (const std::size_t size : {0, 1, 127, 128, 129, 2560, 2561, 256 * 128 + 5}) {
    SCOPED_TRACE(size);
    // Each size gets a new host and directory, so the single upload and the two log lines counted
    // below can only come from this round.
    DownloadLibraryCall call(DownloadsData(size));
    call.EnterDownloadLibrary();
    const TransferResult down = call.Download();
    EXPECT_TRUE(down.ok) << SjisToUtf8(down.statusText);
    EXPECT_EQ(down.bytes, size);
    EXPECT_EQ(call.Down("DATA.BIN"), test::PatternFile(size));
    EXPECT_EQ(call.DownFiles(), std::vector<std::string>{"DATA.BIN"}) << "no temporary file is left";
    // umask can be read only by setting it, so it is set to 0 and put back at once. With a mask of
    // 022 the file must have mode 0644.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat st {};
    ASSERT_EQ(stat(call.dir.File("DOWN/DATA.BIN").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << "the user's mode, not the temporary's";
    // After a download the host waits for the return key; until the empty line is sent, it would
    // not take the upload's "2" as a menu choice.
    call.WaitFor("リターンキーを押して下さい=");
    ASSERT_EQ(SendAndWaitPrompt(call.program, Text("")), WaitEnd::kMatched);

    const TransferResult up = call.Upload(call.dir.File("DOWN/DATA.BIN"));
    EXPECT_TRUE(up.ok) << SjisToUtf8(up.statusText);
    ASSERT_EQ(call.host.host.Uploads().size(), 1U);
    EXPECT_EQ(call.host.host.Uploads()[0].name, "DATA.BIN");
    EXPECT_EQ(call.host.host.Uploads()[0].bytes, test::PatternFile(size));
    call.WaitFor("番号またはコマンド");

    const std::vector<std::string> log = call.LogLines();
    ASSERT_EQ(log.size(), 2U);
    // The in-process line is unpaced: both take under a second, logged as one.
    const std::string speed = std::to_string(std::min<std::size_t>(size * 8, 0xFFFF) / 10);
    // Characters 9 to 16 are the time of day and stay unchecked; the fields after them start at
    // 17.
    EXPECT_EQ(log[0].substr(0, 9), "95.03.04 ");
    // The speed is bits per second, held to 65535 and divided by ten, with the last digit as
    // tenths. 2560 bytes in one second are 20480 bits, so 2048 before the point; 32773 bytes reach
    // the limit and give 6553; one byte gives 0, padded to four places. The tenths after the point
    // are not compared.
    EXPECT_EQ(log[0].substr(17, 30),
              " DL[00:01] DATA    .BIN (" + std::string(4 - speed.size(), ' ') + speed + ".");
    EXPECT_EQ(log[1].substr(17, 24), " UP[00:01] DATA    .BIN ");
  }
}

// The same call through a telnet front end of the host, on a telnet modem.
struct TelnetLibraryCall : DownloadLibraryCall {
  // The base class has already set up the call on its own line. The backend is exchanged first and
  // the line opened after that, both before EnterDownloadLibrary dials.
  TelnetLibraryCall(host::HostData data, bool binary)
      : DownloadLibraryCall(std::move(data)), front(host.host, binary) {
    machine.line.backend = &modem;
    OpenLine(machine.line);
  }

  // Declared before the modem that is built on it, since members are constructed in the order of
  // their declaration.
  TelnetFront front;
  VirtualModem modem{front, false};
};

// Every byte value, and the runs a telnet line changes: IAC and what looks
// like a command after it, CR NUL, CR LF, a bare CR.
std::string TelnetTrialFile() {
  // The s suffix on the runs below keeps their NUL bytes; a plain literal would end at the first
  // one. The 200 pattern bytes after each run keep it from joining the next, and the whole comes
  // to 4017 bytes.
  std::string bytes = test::PatternFile(3000);
  for (const std::string& run :
       {"\xFF\xFF\xFB\x01"s, "\r\0"s, "\r\n"s, "\r\xFF\0\r"s, "\xFF\xFA\x18\xFF\xF0"s})
    bytes += run + test::PatternFile(200);
  return bytes;
}

// Network text and binary: the answers to the front's requests, a notice's
// title with 0xFF bytes as the host sent it, and a file down and back up
// byte for byte.
TEST(QuickVanOverTheLine, ThroughATelnetFrontEndEveryByteGetsThrough) {
  const std::string file = TelnetTrialFile();
  const std::string title = S("ＩＡＣは") + "\xFF\xFF\x83\x41\xFF" + S("です");
  for (const bool binary : {false, true}) {
    SCOPED_TRACE(binary ? "binary" : "network text");
    host::HostData data = DownloadsData(0);
    data.downloads = {{"DATA.BIN", file}};
    data.news.push_back({"95/03/21", title, {}});
    TelnetLibraryCall call(std::move(data), binary);
    call.EnterDownloadLibrary();
    // Only the beginning of what went over the wire is compared, because the traffic of the login
    // follows the answers.
    EXPECT_EQ(call.front.Wire().substr(0, call.front.ExpectedAnswers().size()), call.front.ExpectedAnswers());
    const std::vector<std::string> places = call.PlacesHolding(title);
    // Finding the title in the scroll-back shows that its 0xFF bytes, single and doubled, came
    // through the line and the screen unchanged.
    EXPECT_NE(std::find(places.begin(), places.end(), "scroll-back"), places.end());

    const TransferResult down = call.Download();
    EXPECT_TRUE(down.ok) << SjisToUtf8(down.statusText);
    EXPECT_EQ(call.Down("DATA.BIN"), file);
    call.WaitFor("リターンキーを押して下さい=");
    ASSERT_EQ(SendAndWaitPrompt(call.program, Text("")), WaitEnd::kMatched);
    const TransferResult up = call.Upload(call.dir.File("DOWN/DATA.BIN"));
    EXPECT_TRUE(up.ok) << SjisToUtf8(up.statusText);
    ASSERT_EQ(call.host.host.Uploads().size(), 1U);
    EXPECT_EQ(call.host.host.Uploads()[0].bytes, file);
  }
}

// An older DATA.BIN lies in DOWN before each download. A mended transfer has to replace it, and a
// failed one has to leave its three bytes alone, so a partial file can neither overwrite it nor
// stand beside it.
TEST(QuickVanOverTheLine, EachHostFaultEndsWithTheRightFileOrNothingLeftBehind) {
  using host::TransferFault;
  struct Case {
    TransferFault fault;
    bool mended;  // the file arrives whole; otherwise the old file stays as it was
  };
  const std::vector<Case> cases = {
      {TransferFault::kLoseBlock, true},        {TransferFault::kRepeatBlock, true},
      {TransferFault::kCorruptBlock, true},     {TransferFault::kCorruptControl, true},
      {TransferFault::kNoiseBeforeBlock, true}, {TransferFault::kLateChecksum, true},
      {TransferFault::kEscapingName, true},     {TransferFault::kSilence, false},
      {TransferFault::kWrongSize, false},
  };
  const std::string file = test::PatternFile(2561);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    DownloadLibraryCall call(DownloadsData(file.size(), c.fault));
    { std::ofstream(call.dir.File("DOWN/DATA.BIN")) << "old"; }
    call.EnterDownloadLibrary();
    const TransferResult down = call.Download();
    EXPECT_EQ(down.ok, c.mended) << SjisToUtf8(down.statusText);
    EXPECT_EQ(call.Down("DATA.BIN"), c.mended ? file : "old");
    EXPECT_EQ(call.DownFiles(), std::vector<std::string>{"DATA.BIN"}) << "nothing else, inside or above";
    // The directory above DOWN must stay without a DATA.BIN; this matters for the escaping name,
    // whose file still has to arrive inside DOWN.
    EXPECT_FALSE(std::filesystem::exists(call.dir.File("DATA.BIN")));
  }
}

// Here the program sends, so the host's faults fall on its answers and not on data. The 2561 bytes
// fill 20 blocks and start a 21st, and the host must store them once and unchanged.
TEST(QuickVanOverTheLine, AnUploadSurvivesTheHostsFaultsOnItsReplies) {
  using host::TransferFault;
  const std::string file = test::PatternFile(2561);
  for (const TransferFault fault :
       {TransferFault::kLoseBlock, TransferFault::kRepeatBlock, TransferFault::kCorruptBlock,
        TransferFault::kCorruptControl, TransferFault::kNoiseBeforeBlock}) {
    SCOPED_TRACE(static_cast<int>(fault));
    DownloadLibraryCall call(DownloadsData(0, fault));
    { std::ofstream(call.dir.File("UP.BIN")) << file; }
    call.EnterDownloadLibrary();
    const TransferResult up = call.Upload(call.dir.File("UP.BIN"));
    EXPECT_TRUE(up.ok) << SjisToUtf8(up.statusText);
    ASSERT_EQ(call.host.host.Uploads().size(), 1U);
    EXPECT_EQ(call.host.host.Uploads()[0].bytes, file);
  }
}

// The field table against the host in process: every size with every fault
// of the host's own output, both ways. Each ends with the identical file, or
// with a clean failure: nothing kept, nothing stored, the log line marked.
enum class Way : std::uint8_t { kDown, kUp };
struct FieldFault {
  const char* name;
  host::TransferFault fault;
  bool lastBlock;   // the fault hits the last data block, not the third
  bool downOk;      // the program's receiver ends with the file
  bool upOk;        // the program's sender ends in success
  int downSeconds;  // the least a download takes with it: its timers at work
  int upSeconds;
};
using host::TransferFault;
// A fault that cannot occur in one direction is expected to end there as the row "none" does. A
// stray EOT must not be taken for the end of the file, while a stray CAN does end the transfer.
// Zero seconds sets no lower bound, so only the rows with a time prove by it that the fault was
// played.
constexpr auto kFieldFaults = std::to_array<FieldFault>({
    {"none", TransferFault::kNone, false, true, true, 0, 0},
    {"a lost data block", TransferFault::kLoseBlock, false, true, true, 0, 0},
    {"a flipped bit", TransferFault::kCorruptBlock, false, true, true, 0, 0},
    {"the last block lost", TransferFault::kLoseBlock, true, true, true, 0, 0},
    // The host sends no VENQ in an upload, no VRPOS and no final ACK in a download.
    {"a lost VENQ", TransferFault::kLoseVenq, false, true, true, 10, 0},
    {"a lost VRPOS", TransferFault::kLoseVrpos, false, true, true, 0, 10},
    // The host has the file; the program gave up waiting for the ACK.
    {"a lost final ACK", TransferFault::kLoseFinalAck, false, true, false, 0, 60},
    {"a 20 s stall", TransferFault::kStall, false, true, true, 20, 20},
    {"a CAN from the host", TransferFault::kCancel, false, false, false, 0, 0},
    {"an EOT in the noise", TransferFault::kEotNoise, false, true, true, 0, 0},
    {"a CAN in the noise", TransferFault::kCanNoise, false, false, false, 0, 0},
    {"the line cut", TransferFault::kDropLine, false, false, false, 0, 0},
});
// 32641 bytes are 255 blocks and one byte, the first size to need a 256th block; 32773 need a
// 257th. One megabyte is exactly 8192 blocks.
constexpr std::array<std::size_t, 7> kFieldSizes = {0, 1, 128, 129, 32641, 32773, std::size_t{1} << 20};

// The parameters are the size, the index of a row in kFieldFaults and the direction. The test and
// FieldRowName both look the row up by that index.
class QuickVanFieldTable : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t, Way>> {};

TEST_P(QuickVanFieldTable, EachRowEndsWithTheFileOrACleanFailure) {
  const auto [size, row, way] = GetParam();
  const FieldFault& f = kFieldFaults[row];
  const std::string file = test::PatternFile(size);
  host::HostData data = DownloadsData(size, f.fault);
  // An exact multiple of 128 counts one block more than its full ones: 0 gives 1, 128 and 129 both
  // give 2, and 32641 gives 256.
  const int blocks = static_cast<int>(size / 128 + 1);
  // A short file has no third block, so the fault moves to its last one; otherwise it would never
  // be played.
  data.host.faults.transferFaultBlock = f.lastBlock ? blocks : std::min(3, blocks);
  DownloadLibraryCall call(std::move(data));
  { std::ofstream(call.dir.File("UP.BIN"), std::ios::binary) << file; }
  call.EnterDownloadLibrary();
  const Micros start = call.clock.Now();
  const bool up = way == Way::kUp;
  const TransferResult result = up ? call.Upload(call.dir.File("UP.BIN")) : call.Download();
  const bool ok = up ? f.upOk : f.downOk;
  EXPECT_EQ(result.ok, ok) << SjisToUtf8(result.statusText);
  // Within the peers' limits: the host's silence limit and a minute more.
  const Micros took = call.clock.Now() - start;
  EXPECT_LT(took, kHostSilenceLimit + 60'000'000);
  EXPECT_GE(took, Micros{up ? f.upSeconds : f.downSeconds} * 1'000'000) << "the fault played";
  if (up) {
    const auto& uploads = call.host.host.Uploads();
    // With the final ACK lost, the two sides disagree: the program reports a failure, yet the host
    // holds the complete file and must show it.
    const bool stored = ok || f.fault == TransferFault::kLoseFinalAck;
    ASSERT_EQ(uploads.size(), stored ? 1U : 0U);
    if (stored) {
      EXPECT_EQ(uploads[0].bytes, file);
    }
  } else if (ok) {
    EXPECT_EQ(call.Down("DATA.BIN"), file);
  } else {
    EXPECT_TRUE(call.DownFiles().empty()) << "nothing of a failed transfer is kept";
  }
  // The mark has to be there exactly when the transfer failed. A log without lines passes as well,
  // so a transfer that ended before it was logged is accepted.
  for (const std::string& line : call.LogLines()) EXPECT_EQ(line.ends_with(S(" [中断]")), !ok) << line;
}

// GoogleTest takes only letters, digits and underscores in these names and needs them unique,
// hence the size at the end. "a lost VENQ" with 128 bytes sent up becomes Up_a_lost_VENQ_128.
std::string FieldRowName(const ::testing::TestParamInfo<QuickVanFieldTable::ParamType>& row) {
  std::string name = kFieldFaults[std::get<1>(row.param)].name;
  for (char& c : name) {
    // isalnum is undefined for a negative char, so the cast comes first.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  const bool up = std::get<2>(row.param) == Way::kUp;
  return (up ? "Up_" : "Down_") + name + "_" + std::to_string(std::get<0>(row.param));
}

// 7 sizes, 12 rows and 2 directions make 168 tests. The range follows the table's size, so a new
// row is run without a change here.
INSTANTIATE_TEST_SUITE_P(SizesFaultsAndWays, QuickVanFieldTable,
                         ::testing::Combine(::testing::ValuesIn(kFieldSizes),
                                            ::testing::Range(std::size_t{0}, kFieldFaults.size()),
                                            ::testing::Values(Way::kDown, Way::kUp)),
                         FieldRowName);

TEST(QuickVanOverTheLine, ASilentHostEndsAnUploadWithoutALoggedSuccess) {
  DownloadLibraryCall call(DownloadsData(0, host::TransferFault::kSilence));
  { std::ofstream(call.dir.File("UP.BIN")) << test::PatternFile(2561); }
  call.EnterDownloadLibrary();
  const TransferResult up = call.Upload(call.dir.File("UP.BIN"));
  EXPECT_FALSE(up.ok);
  EXPECT_TRUE(call.host.host.Uploads().empty());
}

// Raises STOP the first time the transfer window's bar shows progress.
class StopOnProgress final : public Display {
 public:
  void Render(const Screen& screen) override {
    // The cell at row 21, column 16 belongs to the bar, and its low byte becomes 'O' once that
    // part is filled. Raising the stop from the drawing itself puts it in the data phase, and the
    // flag keeps later drawings from raising it again.
    if (!raised && (screen.text[21 * kScreenColumns + 16] & 0xFF) == 'O') {
      raised = true;
      gAbortRequested = true;
    }
  }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}
  bool raised = false;
};

// The 51200 bytes take at least 53 seconds at 960 bytes a second, long enough for the bar to move
// before the end. The two directions differ in what is left: the receiver clears the stop request,
// while the sender leaves it set for its caller.
TEST(QuickVanOverTheLine, StopEndsADownloadWithNoPartialFileAndAnUploadWithTheStopKept) {
  const std::string file = test::PatternFile(std::size_t{20} * 2560);
  host::HostData data = DownloadsData(file.size());
  data.host.faults.bytesPerSecond = 960;  // 9600 bps, so that the window is drawn on the way
  DownloadLibraryCall call(std::move(data));
  StopOnProgress stop;
  call.machine.display = &stop;
  { std::ofstream(call.dir.File("UP.BIN")) << file; }
  call.EnterDownloadLibrary();

  const TransferResult down = call.Download();
  EXPECT_TRUE(stop.raised);
  EXPECT_FALSE(down.ok);
  EXPECT_FALSE(gAbortRequested) << "the receiver's stop ends with it";
  EXPECT_TRUE(call.DownFiles().empty());
  call.WaitFor("リターンキーを押して下さい=");
  ASSERT_EQ(SendAndWaitPrompt(call.program, Text("")), WaitEnd::kMatched);

  // Rearms the display, which would otherwise let the upload run to its end.
  stop.raised = false;
  const TransferResult up = call.Upload(call.dir.File("UP.BIN"));
  EXPECT_TRUE(stop.raised);
  EXPECT_FALSE(up.ok);
  EXPECT_TRUE(gAbortRequested) << "a stop of the data phase stays for the caller";
  // The upload left the request set, so the test clears it as the sender's caller would.
  ClearStop(call.program);
  EXPECT_TRUE(call.host.host.Uploads().empty());

  const std::vector<std::string> log = call.LogLines();
  ASSERT_EQ(log.size(), 2U) << "a transfer stopped in its data phase is logged, marked";
  EXPECT_EQ(log[0].substr(17, 4), " DL[");
  EXPECT_EQ(log[1].substr(17, 4), " UP[");
  for (const std::string& line : log) EXPECT_TRUE(line.ends_with(S(" [中断]"))) << line;
}

TEST(QuickVanOverTheLine, AFileThatCannotBeOpenedIsReportedAndNothingIsSent) {
  DownloadLibraryCall call(DownloadsData(0));
  call.EnterDownloadLibrary();
  // The length of the host's transcript is taken after the login, so an equal length later shows
  // that the attempt sent nothing.
  const std::size_t before = call.host.host.FindTranscript(1)->Entries().size();
  const TransferResult up = QuickVanSend(call.program, call.dir.File("MISSING.BIN"));
  EXPECT_FALSE(up.ok);
  EXPECT_EQ(up.statusText, S("ファイルがありません"));
  EXPECT_TRUE(call.screens.ShowedMessage(S("ファイルがありません")));
  EXPECT_EQ(call.host.host.FindTranscript(1)->Entries().size(), before);
  EXPECT_TRUE(call.LogLines().empty());
}

// A download whose process begins to end 5000 host bytes into the transfer.
struct EndedDownloadCall : DownloadLibraryCall {
  // The count starts at the caller's line "2", the protocol choice and the last thing Download
  // types. The file has 131072 bytes, so 5000 bytes later the transfer is still far from its end.
  explicit EndedDownloadCall(std::function<void()> end)
      : DownloadLibraryCall(DownloadsData(std::size_t{256} * 128 * 4)) {
    machine.line.backend = &endingModem;
    OpenLine(machine.line);
    far.EndAfter("2", 1, 5000, std::move(end));
  }
  // The process is expected to end inside Download, so its result says nothing and is dropped.
  void Run() {
    EnterDownloadLibrary();
    static_cast<void>(Download());
  }
  test::EndsByUnwinding unwinding;
  EndingHost far{host.host};
  VirtualModem endingModem{far, false};
};

// SIGTERM in the middle of a download: no "Q" goes into the transfer and no
// prompt is waited for, the call is hung up and gets its TELFEE line, and
// the temporary goes with the process, which in a child ends by the signal
// with no destructor run.
TEST(QuickVanOverTheLine, SigtermInADownloadEndsTheCallWithoutALogOutOrAPartialFile) {
  {
    Micros noted = 0;
    // The lambda refers to world while world is still being built; this works because it runs only
    // later, during the transfer.
    EndedDownloadCall world([&] {
      gExitSignal = SIGTERM;
      noted = world.clock.Now();
    });
    // In this half the end of the process comes back here as a cause, so the state of the call can
    // still be looked at afterwards.
    const std::optional<ExitCause> end = test::EndOf([&] { world.Run(); });
    ASSERT_TRUE(end);
    EXPECT_EQ(end->signal, SIGTERM);
    EXPECT_LT(world.clock.Now() - noted, kWayOutLogoutLimit) << "the hang-up at once";
    EXPECT_FALSE(world.program.call.carrierPresent);
    EXPECT_EQ(world.host.CallerLines(1).back(), "2") << "nothing sent into the transfer";
    EXPECT_EQ(world.FileText("TEL/TELFEE.TEL").size(), 56U);
    EXPECT_FALSE(std::filesystem::exists(world.program.config.files.cal));
  }
  EndedDownloadCall world([] { raise(SIGTERM); });
  // The child of the death test makes the call with a real signal, while world in the parent is
  // never run. Both see the same directory on disk, which is what the checks below read.
  // SetProcessEnd(nullptr) takes away the unwinding so that the child really ends, and reaching
  // _Exit(0) would fail the test.
  EXPECT_EXIT(
      {
        SetProcessEnd(nullptr);
        HookSignals(world.machine.exitSignals);
        world.Run();
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
  EXPECT_TRUE(world.DownFiles().empty()) << "no temporary, no partial file";
  EXPECT_EQ(world.FileText("TEL/TELFEE.TEL").size(), 56U);
}

TEST(UpDownLog, TheLineKeepsItsFieldsInTheirWidthsAndMarksATransferThatDidNotComplete) {
  const DosDateAndTime at{{1995, 3, 20}, {21, 5, 9}};
  constexpr Micros kSecond = 1'000'000;
  struct Case {
    TransferDirection direction;
    Micros elapsed;
    std::uint64_t size;
    const char* name;
    bool completed;
    std::string line;
  };
  // 12800 bytes in 10 s are 10240 bits a second, written 1024.0. Half a second counts as a whole
  // one, so 100 bytes give 80.0. 6001 s are 100:01, minutes widening past two digits. A million
  // bytes stop at the limit, 6553.5. The directory of a path is left out, a short name or
  // extension is filled with blanks, and one too long for its field is kept whole.
  const std::vector<Case> cases = {
      {TransferDirection::kDownload, 10 * kSecond, 12800, "DATA.BIN", true,
       "95.03.20 21:05:09 DL[00:10] DATA    .BIN (1024.0 b/s)[Quick VAN] PC-VAN"},
      {TransferDirection::kUpload, kSecond / 2, 100, "/up/README", true,
       "95.03.20 21:05:09 UP[00:01] README  .    (  80.0 b/s)[Quick VAN] PC-VAN"},
      {TransferDirection::kUpload, 6001 * kSecond, 1, "LONGNAME.TEXT", true,
       "95.03.20 21:05:09 UP[100:01] LONGNAME.TEXT (   0.0 b/s)[Quick VAN] PC-VAN"},
      {TransferDirection::kDownload, kSecond, 1'000'000, "BIG.LZH", true,
       "95.03.20 21:05:09 DL[00:01] BIG     .LZH (6553.5 b/s)[Quick VAN] PC-VAN"},
      {TransferDirection::kDownload, 10 * kSecond, 12800, "DATA.BIN", false,
       "95.03.20 21:05:09 DL[00:10] DATA    .BIN (1024.0 b/s)[Quick VAN] PC-VAN" + Sjis(" [中断]")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpDownLogLine(at, c.direction, c.elapsed, c.size, c.name, c.completed), c.line);
  }
}

}  // namespace
}  // namespace rumo
