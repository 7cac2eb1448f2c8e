// Received bytes into lines, the screen, the scroll-back store and the logs.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogue/dialogue_fixture.h"
#include "dialogue/line_capture.h"
#include "dialogue/process_received_byte.h"
#include "dialogue/secret_echo.h"
#include "platform/machine/machine_takeover.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/way_out.h"

namespace rumo {
namespace {

// Feeds bytes to the reception code and checks what comes out at the far end: the current and last
// line, the screen, the scroll-back, the log files and the RTS signal. A CR completes a line, the
// next byte other than NUL captures it if the carrier is up, and the capture rule and the route
// then choose its logs. Log text is held before it is written, so later tests move the clock,
// pump, close logs or end the process to see when it lands. The fixture is both the test base and
// a plain object, which lets table tests build a new world per row.
class ReceptionTest : public ::testing::Test, public DialogueFixture {
 protected:
  // On line with every log open and the service log capturing.
  void CaptureToServiceLog() {
    StartCall();
    OpenAllLogs();
    program.reception.route.service = true;
  }
};

struct LineCase {
  const char* name;
  // What the host sends; the two fields after it are the state expected once all of it has been
  // processed.
  std::string bytes;
  std::string currentLine;
  std::string lastLine;
};

// Off line nothing is captured, so lastLine stays for the test to read.
TEST(Reception, BytesBuildCurrentAndLastLine) {
  const std::string x254(254, 'x');
  const std::string x255(255, 'x');
  // A line holds 255 bytes, its line end included. With 254 characters the CR is the 255th byte
  // and the LF no longer fits; with 255 neither fits; a 256th character is dropped as well. In the
  // CR CR LF row the second CR completes a line of its own, so the empty line replaces abc as the
  // last one.
  const std::vector<LineCase> cases = {
      {"CR LF completes a line", "abc\r\n", "", "abc\r\n"},
      {"text after the CR starts the next line", "abc\r\nde", "de", "abc\r\n"},
      {"CR CR LF leaves an empty line", "abc\r\r\n", "", "\r\n"},
      {"NUL is dropped", std::string("a\0b\0", 4), "ab", ""},
      {"LF alone completes nothing", "ab\ncd", "abcd", ""},
      {"a 256-byte line keeps 255 bytes and no line end", x255 + "y\r\n", "", x255},
      {"a 255-byte line loses its CR LF", x255 + "\r\n", "", x255},
      {"a 254-byte line keeps its CR but not its LF", x254 + "\r\n", "", x254 + "\r"},
      {"the next CR replaces the last line", "one\r\ntwo\r\n", "", "two\r\n"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.Receive(c.bytes);
    EXPECT_EQ(world.program.reception.currentLine.View(), c.currentLine);
    EXPECT_EQ(world.program.reception.lastLine.View(), c.lastLine);
  }
}

TEST_F(ReceptionTest, PendingLineIsCapturedByTheNextNonNulByteOnLine) {
  // The carrier has to be up here: without it the byte after the CR would leave the line where it
  // is, and the log would stay empty.
  CaptureToServiceLog();
  Receive("abc\r");
  EXPECT_EQ(program.reception.lastLine.View(), "abc\r\n") << "the caller sees it right after its CR";
  Receive(std::string(1, '\0'));
  EXPECT_EQ(program.reception.lastLine.View(), "abc\r\n") << "a NUL does not capture it";
  EXPECT_EQ(LogText(program.logs.service), "");
  Receive("\n");
  EXPECT_TRUE(program.reception.lastLine.Empty());
  EXPECT_EQ(LogText(program.logs.service), "abc\r\n");

  // CR CR LF: the line, then an empty line, each with its own line end.
  Receive("def\r\r\n");
  EXPECT_EQ(LogText(program.logs.service), "abc\r\ndef\r\n\r\n");
  EXPECT_TRUE(peer.Rts()) << "the host is let go again after each write";
}

TEST_F(ReceptionTest, LongLineReachesTheLogWithoutLineEnd) {
  CaptureToServiceLog();
  // Of the 300 characters 255 are kept and fill the line, leaving no room for CR LF. The text of
  // the next line therefore follows directly in the log.
  Receive(std::string(300, 'x') + "\r\nshort\r\n");
  EXPECT_EQ(LogText(program.logs.service), std::string(255, 'x') + "short\r\n");
}

TEST_F(ReceptionTest, NothingIsCapturedWhileTheCarrierIsDown) {
  OpenAllLogs();
  program.reception.route.service = true;
  // The second CR simply replaces abc by def as the last line. The route is on and the logs are
  // open, so the missing carrier alone explains the empty block and the empty log.
  Receive("abc\r\ndef\r\n");
  EXPECT_EQ(program.reception.lastLine.View(), "def\r\n");
  EXPECT_EQ(program.reception.captureCount, 0);
  EXPECT_EQ(LogText(program.logs.service), "");
}

TEST_F(ReceptionTest, GlobalLogIsWrittenInBlocksOf21AndTheRestAtTheEndOfTheCall) {
  StartCall();
  OpenAllLogs();
  std::string first20;
  // Each line ends in CR LF, so its own LF captures it and the count is exact without a further
  // byte: 20 lines give a count of 20.
  for (int i = 1; i <= 20; ++i) first20 += "line " + std::to_string(i) + "\r\n";
  const std::string line21 = "line 21\r\n";
  const std::string rest = "line 22\r\nline 23\r\n";

  Receive(first20);
  EXPECT_EQ(program.reception.captureCount, 20);
  EXPECT_EQ(LogText(program.logs.global), "") << "20 lines are only held";
  Receive(line21);
  EXPECT_EQ(LogText(program.logs.global), first20 + line21) << "the 21st goes out with the 20 before it";
  EXPECT_EQ(program.reception.captureCount, 0);

  Receive(rest);
  // Writes the two lines of the unfinished block, closes the log and switches its route off. That
  // is why the next part must both open a log and set the route again.
  EndGlobalCapture(program);
  EXPECT_EQ(LogText(program.logs.global), first20 + line21 + rest);
  EXPECT_FALSE(program.logs.global.IsOpen());
  EXPECT_FALSE(program.reception.route.global);

  // The next call starts with an empty block: none of this call's lines go out again.
  program.logs.global.OpenAppend(dir.File("NEXT.LOG"));
  program.reception.route.global = true;
  Receive(first20 + line21);
  EXPECT_EQ(LogText(program.logs.global), first20 + line21);
}

TEST_F(ReceptionTest, GlobalSwitchesGateTheGlobalAndPadLogsOnly) {
  struct Case {
    const char* name;
    bool globalCapture;
    std::uint8_t globalRecording;
  };
  // Each row turns off one of the two switches and leaves the other on, so either one alone must
  // be enough to stop the global and PAD logs. The service log shows that the line was captured
  // all the same.
  for (const Case c : {Case{"capture off", false, 1}, Case{"recording off", true, 0}}) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.StartCall();
    world.OpenAllLogs();
    ReceptionState& r = world.program.reception;
    r.route.service = true;
    r.route.global = c.globalCapture;
    world.program.config.config.globalRecording = c.globalRecording;
    world.Receive("text\r\n");
    EndGlobalCapture(world.program);
    EXPECT_EQ(LogText(world.program.logs.global), "");
    EXPECT_EQ(LogText(world.program.logs.pad), "");
    EXPECT_EQ(LogText(world.program.logs.service), "text\r\n");
  }
}

// A route to a log nobody opened costs the lines, not the run.
TEST_F(ReceptionTest, LinesForLogsThatAreNotOpenAreDropped) {
  StartCall();
  program.config.config.globalRecording = 1;
  ReceptionState& r = program.reception;
  r.route.service = r.route.profile = true;
  // One line more than a block: the full block is given up although no log is open to take it, and
  // the count starts again, so the extra line leaves it at 1 instead of running past the end.
  for (int i = 0; i < kCaptureLines + 1; ++i) Receive("line\r\n");
  EXPECT_EQ(r.captureCount, 1);
  EndGlobalCapture(program);
  EXPECT_EQ(r.captureCount, 0);
}

TEST_F(ReceptionTest, FlowControlHoldsTheHostFrom8000WaitingBytes) {
  ReceiveRing& ring = machine.line.ring;
  // One byte above the mark, because the fill is judged after a byte has been taken out: the first
  // call leaves exactly kFlowStopFill and drops RTS, the second leaves one less and raises it.
  for (std::size_t i = 0; i < kFlowStopFill + 1; ++i) ring.Put('x');
  ProcessReceivedByte(program);
  EXPECT_EQ(ring.Fill(), kFlowStopFill);
  EXPECT_FALSE(peer.Rts());
  EXPECT_TRUE(program.reception.flowStopped);

  ProcessReceivedByte(program);
  EXPECT_TRUE(peer.Rts());
  EXPECT_FALSE(program.reception.flowStopped);
}

TEST_F(ReceptionTest, HostTextIsEchoedAndKeptInTheScrollBackOnlyWhenShown) {
  CaptureToServiceLog();
  program.reception.showHostText = true;
  Receive("shown\r\n");
  EXPECT_EQ(Row(0, 0, 5), "shown");
  EXPECT_EQ(program.scrollBack.lineCount, 1);
  // The generation changes whenever something is shown, so comparing it before and after detects
  // an echo without looking at the cells.
  const auto beforeNul = machine.screen.generation;
  Receive(std::string(1, '\0'));
  EXPECT_EQ(machine.screen.generation, beforeNul) << "a NUL is not shown";

  program.reception.showHostText = false;
  const auto generation = machine.screen.generation;
  Receive("hidden\r\n");
  EXPECT_EQ(machine.screen.generation, generation) << "nothing echoed";
  EXPECT_EQ(program.scrollBack.lineCount, 1);
  EXPECT_EQ(LogText(program.logs.service), "shown\r\nhidden\r\n") << "capture goes on";
}

TEST_F(ReceptionTest, ScrollBackKeeps80BytesPerLineAndOneEntryPerRunOfEmptyLines) {
  program.reception.showHostText = true;
  // The three CRs after a complete the line and two empty ones. When b arrives the empty entries
  // are gone again, so it takes slot 2 directly behind a. No call was started: the scroll-back
  // does not depend on the carrier as capture does.
  Receive(std::string(100, 'w') + "\r\n" + "a\r\r\r\n" + "b\r\n");
  const ScrollBack& s = program.scrollBack;
  EXPECT_EQ(s.lineCount, 3);
  EXPECT_EQ(s.nextSlot, 3);
  EXPECT_EQ(s.line[0].View(), std::string(80, 'w'));
  EXPECT_EQ(s.line[1].View(), "a");
  EXPECT_EQ(s.line[2].View(), "b") << "the empty entries were taken back";
  EXPECT_EQ(s.number[2], 2);
}

TEST_F(ReceptionTest, ScrollBackWrapsAndMovesTheBrowseTopAlong) {
  program.reception.showHostText = true;
  for (int i = 0; i < 300; ++i) Receive("line " + std::to_string(i) + "\r\n");
  const ScrollBack& s = program.scrollBack;
  EXPECT_EQ(s.lineCount, 300);
  EXPECT_EQ(s.nextSlot, 300 % 256);
  EXPECT_EQ(s.line[43].View(), "line 299");
  EXPECT_EQ(s.number[43], 299);
  // From line 256 on, the top moves by 4 whenever its line is 255 behind: at 256, 260, ... 296.
  EXPECT_EQ(s.viewTop, 1 + 4 * 11);
}

TEST_F(ReceptionTest, KeysArePolledOncePerRunAndNeverForSingleBytes) {
  // Static so that the lambda can count without capturing anything; it is set to 0 on the next
  // line because a static keeps its value if the test is repeated in one process.
  static int polls;
  polls = 0;
  program.keysDuringReception = [](Program&) { ++polls; };
  // The length is given because the text contains a NUL, at which the constructor would otherwise
  // stop.
  const std::string text("ab\0\r\ncd", 7);
  Receive(text);
  EXPECT_EQ(polls, 0) << "the byte routine leaves the keys to its caller";
  for (const char c : text) machine.line.ring.Put(static_cast<std::uint8_t>(c));
  ProcessReceivedRun(program);
  EXPECT_TRUE(machine.line.ring.Empty());
  EXPECT_EQ(polls, 1);
  ProcessReceivedRun(program);
  EXPECT_EQ(polls, 1) << "an empty ring is no run";
  // The first pass left cd as an unfinished line. The run continues it with ab, drops the NUL and
  // completes cdab at the CR, then begins a new cd.
  EXPECT_EQ(program.reception.lastLine.View(), "cdab\r\n");
  EXPECT_EQ(program.reception.currentLine.View(), "cd");
}

TEST_F(ReceptionTest, ARunDropsRtsWhileTheRingIsNearlyFull) {
  ReceiveRing& ring = machine.line.ring;
  for (std::size_t i = 0; i < kFlowStopFill + 100; ++i) ring.Put('x');
  // Counts RTS changes, not just the final state. The fill stays at or above the mark for the
  // first 100 bytes taken, yet RTS may be switched off once only, and on once when the fill falls
  // below.
  const int writes = peer.SignalWrites();
  ProcessReceivedRun(program);
  EXPECT_EQ(peer.SignalWrites(), writes + 2) << "RTS off at the mark and on again below it";
  EXPECT_TRUE(peer.Rts());
  EXPECT_FALSE(program.reception.flowStopped);
}

// What a run leaves is what the bytes processed one by one leave: lines,
// screen, scroll-back store, logs and RTS, whatever the text and the route.
TEST(Reception, ARunLeavesWhatByteAfterByteLeaves) {
  // Mixes what could make a run take a different path from single bytes: double-byte text, tabs,
  // escape sequences, prompts, empty lines, a line over the length limit, and a NUL and a lone LF
  // inside a line.
  std::string lines;
  for (int i = 0; i < 400; ++i) {
    lines += Sjis("　こんにちは、") + std::to_string(i) + "\t\x1b[33m" + Sjis("ＲＥ：") + "\x1b[m\r\n";
    if (i % 7 == 0) lines += Sjis("番号またはコマンド=") + "\r\n\r\r\n";
    if (i % 50 == 0) lines += std::string(300, 'w') + std::string("\0z\nq", 4) + "\r\n";
  }
  struct Case {
    const char* name;
    std::string bytes;
    bool carrier;
    bool secret;
  };
  const std::vector<Case> cases = {
      {"lines on line", lines, true, false},
      {"lines off line", lines, false, false},
      {"a password's echo first", "secret\r\n" + lines.substr(0, 3000), true, true},
      {"one line longer than the ring", std::string(9000, 'y') + "\r\nend", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogueFixture single;
    DialogueFixture run;
    // Both worlds get the same carrier, routes and secret, so that any difference found below can
    // come only from how the bytes were fed in.
    for (DialogueFixture* world : {&single, &run}) {
      if (c.carrier) world->StartCall();
      world->OpenAllLogs();
      ReceptionState& r = world->program.reception;
      r.route.service = r.route.profile = r.showHostText = true;
      if (c.secret) ArmSecretEcho(world->program, "secret");
    }
    single.Receive(c.bytes);
    run.ReceiveAsRun(c.bytes);

    const ReceptionState& a = single.program.reception;
    const ReceptionState& b = run.program.reception;
    EXPECT_EQ(a.currentLine, b.currentLine);
    EXPECT_EQ(a.lastLine, b.lastLine);
    EXPECT_EQ(a.previousByte, b.previousByte);
    EXPECT_EQ(a.captureCount, b.captureCount);
    EXPECT_EQ(a.flowStopped, b.flowStopped);
    const Screen& sa = single.machine.screen;
    const Screen& sb = run.machine.screen;
    EXPECT_TRUE(sa.text == sb.text);
    EXPECT_TRUE(sa.attributes == sb.attributes);
    EXPECT_EQ(sa.cursorX, sb.cursorX);
    EXPECT_EQ(sa.cursorY, sb.cursorY);
    const ScrollBack& ka = single.program.scrollBack;
    const ScrollBack& kb = run.program.scrollBack;
    EXPECT_EQ(ka.lineCount, kb.lineCount);
    EXPECT_EQ(ka.nextSlot, kb.nextSlot);
    EXPECT_EQ(ka.viewTop, kb.viewTop);
    EXPECT_TRUE(ka.line == kb.line);
    EXPECT_TRUE(ka.number == kb.number);
    // The number of RTS writes is compared as well as the last state, since a run that switched
    // RTS more or less often could still end with the same level.
    EXPECT_EQ(single.peer.SignalWrites(), run.peer.SignalWrites());
    EXPECT_EQ(single.peer.Rts(), run.peer.Rts());
    const LogSinks& la = single.program.logs;
    const LogSinks& lb = run.program.logs;
    EXPECT_EQ(DialogueFixture::LogText(la.global), DialogueFixture::LogText(lb.global));
    EXPECT_EQ(DialogueFixture::LogText(la.service), DialogueFixture::LogText(lb.service));
    EXPECT_EQ(DialogueFixture::LogText(la.pad), DialogueFixture::LogText(lb.pad));
    EXPECT_EQ(DialogueFixture::LogText(la.prof), DialogueFixture::LogText(lb.prof));
    // Keeps the comparison above from passing on two empty logs: on line the service log must have
    // text, off line it must have none.
    EXPECT_EQ(DialogueFixture::LogText(lb.service).empty(), !c.carrier) << "lines are captured on line";
  }
}

// The logs hold their lines while the host talks, in order with what else
// is written to them: the pump writes them once the first has waited
// kLinesHeldFor, RTS off around each write and as it was afterwards; a
// full room and a log's close write them sooner.
TEST_F(ReceptionTest, HeldLinesReachTheLogsInOrderWhenDueFullOrClosed) {
  CaptureToServiceLog();
  ReceiveRing& ring = machine.line.ring;
  std::string lines;
  // Exactly one block, so the global log is handed its lines now and the test can watch them being
  // held there.
  for (int i = 1; i <= kCaptureLines; ++i) lines += "line " + std::to_string(i) + "\r\n";
  for (const char c : lines + "more") ring.Put(static_cast<std::uint8_t>(c));
  while (ring.Fill() > 4) ProcessReceivedByte(program);  // every line captured, "more" still waiting
  program.logs.service.Write("header\r\n");              // as a reader writes a record header
  // Writing to a log directly first puts out the lines it still holds, which keeps the header
  // behind them. It does so for that log alone: the global log is still empty further down.
  EXPECT_EQ(LogText(program.logs.service), lines + "header\r\n");
  while (!ring.Empty()) ProcessReceivedByte(program);
  Pump(machine, 0);
  EXPECT_EQ(LogText(program.logs.global), "") << "the ring has drained, but the lines are not due";
  clock.Advance(kLinesHeldFor);
  const int signalWrites = peer.SignalWrites();
  Pump(machine, 0);
  EXPECT_EQ(LogText(program.logs.global), lines);
  // Four changes are two logs with RTS off and on for each. The service log has no part in it, as
  // the header write has already emptied it and its next line, more, is not complete.
  EXPECT_EQ(peer.SignalWrites(), signalWrites + 4) << "RTS off and on around each log's write";
  EXPECT_TRUE(peer.Rts());

  // A menu holds the host: the pump's write leaves RTS off.
  for (const char c : std::string("\r\nheld\r\n")) ring.Put(static_cast<std::uint8_t>(c));
  while (!ring.Empty()) ProcessReceivedByte(program);
  RtsOff(machine.line);
  Pump(machine, kLinesHeldFor);
  EXPECT_EQ(LogText(program.logs.service), lines + "header\r\nmore\r\nheld\r\n");
  EXPECT_FALSE(peer.Rts());
  // Undoes the hold made above; the pump has left RTS as it found it, so nobody else would raise
  // it.
  RtsOn(machine.line);

  // The x stays in the ring while the loop ends after the LF, so last has been captured but not
  // yet written when the log is closed.
  for (const char c : std::string("last\r\nx")) ring.Put(static_cast<std::uint8_t>(c));
  while (ring.Fill() > 1) ProcessReceivedByte(program);
  program.logs.service.Close();  // the service ends before the lines are due
  EXPECT_EQ(LogText(program.logs.service), lines + "header\r\nmore\r\nheld\r\nlast\r\n");

  // More than a log's room: the first roomful goes out at once.
  const std::string longLine = std::string(200, 'y') + "\r\n";
  // 400 lines of 202 bytes are about 80,800 bytes. Nothing in this loop pumps or moves the clock,
  // so the text found in the global log was put out for want of room, not because it was due.
  for (int i = 0; i < 400; ++i) {
    for (const char c : longLine) ring.Put(static_cast<std::uint8_t>(c));
    while (!ring.Empty()) ProcessReceivedByte(program);
  }
  EXPECT_GT(LogText(program.logs.global).size(), lines.size() + 60000);
}

// One line, the rule it is received under, and for each log whether the line must arrive there.
// The line is given without its CR LF, which the test adds.
struct RouteCase {
  const char* name;
  std::string line;
  CaptureRule rule;
  bool titleList;
  bool global, service, pad, prof, news, mail;
};

// Every route and every log open, so that each line shows where it may go.
TEST(Reception, EachRoutineSendsLinesToItsLogsAndKeepsPromptsOutOfTheTextLogs) {
  const auto general = CaptureRule::kGeneral;
  const auto login = CaptureRule::kLogin;
  const auto mail = CaptureRule::kMail;
  // The global log takes every row, and the others differ in what they refuse. PAD keeps the
  // sender, recipient and number lines that MAIL leaves out, while MAIL keeps the paging prompt
  // that PAD drops. A number line needs the # and a full field of digits or leading blanks, so #12
  // and #0000A123 count as text. An empty line in a title list is refused by the service log
  // alone.
  const std::vector<RouteCase> cases = {
      // name, line, rule, title list: global, service, pad, prof, news, mail
      {"text", "hello", general, false, true, true, true, true, false, false},
      {"command prompt", Sjis("番号またはコマンド=TL1"), general, false, true, false, false, false, false,
       false},
      {"command-only prompt", Sjis("コマンド=F"), general, false, true, false, false, false, false, false},
      {"error line", Sjis("番号またはコマンドが間違っています"), general, false, true, false, false, false,
       false, false},
      {"paging prompt", Sjis("リターンキーを押して下さい"), general, false, true, false, false, false, false,
       false},
      {"prompt text later in the line", Sjis("　コマンド=F"), general, false, true, true, true, true, false,
       false},
      {"PROF skips the ID prompt", Sjis("ＩＤまたはコマンド=PCV1"), general, false, true, true, true, false,
       false, false},
      {"empty line", "", general, false, true, true, true, true, false, false},
      {"empty line in a title list", "", general, true, true, false, true, true, false, false},
      {"text in a title list", "12 title", general, true, true, true, true, true, false, false},
      {"login text", "news", login, false, true, false, true, false, true, false},
      {"login empty line", "", login, false, true, false, true, false, false, false},
      {"login prompt", Sjis("コマンド="), login, false, true, false, false, false, false, false},
      {"login paging prompt", Sjis("リターンキーを"), login, false, true, false, false, false, false, false},
      {"mail text", "body", mail, false, true, false, true, false, false, true},
      {"mail keeps the paging prompt", Sjis("リターンキーを押して下さい"), mail, false, true, false, false,
       false, false, true},
      {"mail prompt", Sjis("番号またはコマンド="), mail, false, true, false, false, false, false, false},
      {"sender line", Sjis("発信者 PCV12345"), mail, false, true, false, true, false, false, false},
      {"recipient line", Sjis("受信者 PCV54321"), mail, false, true, false, true, false, false, false},
      {"mail number line", "#00000123 96/01/15", mail, false, true, false, true, false, false, false},
      {"blank-led mail number", "#     123 96/01/15", mail, false, true, false, true, false, false, false},
      {"short # line is text", "#12 note", mail, false, true, false, true, false, false, true},
      {"# line with a letter is text", "#0000A123 x", mail, false, true, false, true, false, false, true},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.StartCall();
    world.OpenAllLogs();
    ReceptionState& r = world.program.reception;
    // All routes are on, so a log that stays empty was passed over by the rule or the title-list
    // flag and not by a closed route.
    r.route = {.global = true,
               .service = true,
               .titleList = c.titleList,
               .profile = true,
               .news = true,
               .mail = true};
    world.Receive(c.line + "\r\n", c.rule);
    EndGlobalCapture(world.program);

    // With the line end added, an empty line that was let through reads as CR LF and can be told
    // from a log that received nothing.
    const std::string line = c.line + "\r\n";
    const LogSinks& logs = world.program.logs;
    EXPECT_EQ(DialogueFixture::LogText(logs.global) == line, c.global) << "global";
    EXPECT_EQ(DialogueFixture::LogText(logs.service) == line, c.service) << "service";
    EXPECT_EQ(DialogueFixture::LogText(logs.pad) == line, c.pad) << "PAD";
    EXPECT_EQ(DialogueFixture::LogText(logs.prof) == line, c.prof) << "PROF";
    EXPECT_EQ(DialogueFixture::LogText(logs.news) == line, c.news) << "NEWS";
    EXPECT_EQ(DialogueFixture::LogText(logs.mail) == line, c.mail) << "MAIL";
  }
}

}  // namespace
}  // namespace rumo

namespace rumo {
namespace {

// SIGTERM, SIGHUP and a fatal error during a call, elsewhere or in a log's
// own write: every line received is in each log it was for before the
// process ends (the one that could not be written aside).
TEST(HeldLinesOnTheWayOut, EveryReceivedLineIsInItsLogBeforeTheProcessEnds) {
  // The ways the child process ends: by a raised signal, by a fatal error outside the logs, or by
  // a log whose own write fails.
  enum class End { kSignal, kFatalError, kLogFails };
  struct Case {
    const char* name;
    End end;
    int signal;
  };
  const auto numbered = [](const std::string& name, int n) {
    std::string lines;
    for (int i = 1; i <= n; ++i) lines += name + " " + std::to_string(i) + "\r\n";
    return lines;
  };
  // A block and a bit for the global log, a few lines for each other log.
  const std::string general = numbered("general", 25);
  const std::string news = numbered("news", 3);
  const std::string mail = numbered("mail", 3);
  for (const Case c :
       {Case{"SIGTERM", End::kSignal, SIGTERM}, Case{"SIGHUP", End::kSignal, SIGHUP},
        Case{"a fatal error", End::kFatalError, 0}, Case{"the PROF log fails", End::kLogFails, 0}}) {
    SCOPED_TRACE(c.name);
    DialogueFixture f;
    f.StartCall();
    f.OpenAllLogs();
    // Opening /dev/full works, but every write to it fails for lack of space, so the error appears
    // when held lines are written and not before.
    if (c.end == End::kLogFails) f.program.logs.prof.OpenAppend("/dev/full");
    CaptureRoute& route = f.program.reception.route;
    route.service = route.profile = route.news = route.mail = true;
    // EXPECT_EXIT runs this in a child process. The parent's own fixture never receives a line, so
    // the checks after it can find only what the child got into the files before it ended.
    const auto endTheRun = [&] {
      // Registers the writing of held lines for the way out. It comes before any line is taken and
      // stays in scope until the process ends, so each of the endings passes through it.
      const WayOutGuard logs(WayOut::kLogs, &WriteHeldLines, &f.program);
      TakeTimerAndLine(f.machine, 4);
      f.Take(general, CaptureRule::kGeneral);
      f.Take(news, CaptureRule::kLogin);
      f.Take(mail, CaptureRule::kMail);
      switch (c.end) {
        case End::kSignal: raise(c.signal); break;
        // Has no break because the call ends the process; the expected exit code below would not
        // be met if it came back.
        case End::kFatalError: FatalIoError(IoOperation::kRead, "RUMO.CFG", kDiskReadError, "test");
        // Pumps until the lines are due, which makes the failing write to the PROF log happen
        // here, while the other logs still hold theirs.
        case End::kLogFails: Pump(f.machine, kLinesHeldFor); break;
      }
      Pump(f.machine, 0);
      // Reached if nothing ended the run. Exit code 0 matches none of the expected endings, so the
      // test then fails instead of hanging or passing.
      std::exit(0);
    };
    switch (c.end) {
      // KilledBySignal accepts a process that died of the signal itself; writing the lines and
      // then exiting with a code would not satisfy it.
      case End::kSignal: EXPECT_EXIT(endTheRun(), testing::KilledBySignal(c.signal), ""); break;
      case End::kFatalError:
        EXPECT_EXIT(endTheRun(), testing::ExitedWithCode(kDiskReadError), "Runtime error 100");
        break;
      case End::kLogFails:
        EXPECT_EXIT(endTheRun(), testing::ExitedWithCode(kDiskWriteError),
                    "Runtime error 101: writing /dev/full");
        break;
    }
    const LogSinks& logs = f.program.logs;
    // The three texts in the order they were received. The global and PAD logs take lines under
    // all three rules, whereas service and PROF get the general ones and NEWS and MAIL their own.
    std::string all = general;
    all += news;
    all += mail;
    // Compared over the length of the received lines, so text behind them would not matter here;
    // the PAD log on the next line must match exactly.
    EXPECT_EQ(DialogueFixture::LogText(logs.global).substr(0, all.size()), all);
    EXPECT_EQ(DialogueFixture::LogText(logs.pad), all);
    EXPECT_EQ(DialogueFixture::LogText(logs.service), general);
    // In the failing case PROF is /dev/full, which keeps nothing that could be read back.
    if (c.end != End::kLogFails) {
      EXPECT_EQ(DialogueFixture::LogText(logs.prof), general);
    }
    EXPECT_EQ(DialogueFixture::LogText(logs.news), news);
    EXPECT_EQ(DialogueFixture::LogText(logs.mail), mail);
  }
}

}  // namespace
}  // namespace rumo
