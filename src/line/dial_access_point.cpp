// The dial window shows the access point, the try counter and the modem's
// last result; only "BUSY" leads to a redial, after a pause that counts
// down in the window. "NO CARRIER", "NO ANSWER", "NO DIALTONE" and "ERROR"
// end the dial: the number did not answer, or could not be dialled, and
// waiting on would only wait for the user.
#include "line/dial_access_point.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/dos_clock.h"
#include "core/scoped_flag.h"
#include "dialogue/call_journal.h"
#include "dialogue/call_logs.h"
#include "dialogue/count_down.h"
#include "dialogue/hang_up_call.h"
#include "dialogue/host_wait.h"
#include "dialogue/line_loss.h"
#include "dialogue/send_command.h"
#include "line/access_point_slots.h"
#include "line/call_way_out.h"
#include "line/init_modem.h"
#include "platform/line/modem_results.h"
#include "platform/machine/line_send.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_chars.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/menu_text.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

constexpr int kWindowX = 17;
constexpr int kWindowY = 2;
constexpr int kRowsX = 22;
constexpr int kValuesX = 39;  // straight after the rows' labels
constexpr int kTriesRow = 8;
constexpr int kResultRow = 10;
constexpr int kResultWidth = 22;
constexpr std::uint16_t kBeforeDialling = 20;
constexpr std::uint16_t kBeforeDial = 50;
constexpr std::size_t kMaxSpeedDigits = 10;

struct DialTexts {
  std::string dialling = Sjis("ダイヤル");
  std::string helpLine = Sjis("[STOP] キー連打で中断");
  std::string noDialTone = Sjis("電話線が繋がっていません");
  std::string notConnected = Sjis("接続できませんでした: ");
  std::string connected = Sjis(" で接続");
  std::string redialIn = Sjis("  ﾘﾀﾞｲﾔﾙまで ");
  std::string seconds = Sjis(" 秒");
  std::array<std::string, 8> labels = {
      Sjis("アクセスポイント:"), Sjis("アクセス者 ID   :"), Sjis("使用モデム      :"),
      Sjis("電　話　番　号  :"), Sjis("ラスト　ログイン:"), Sjis("リダイヤル回数  :"),
      Sjis("リダイヤル時間  :"), Sjis("モデムの応答    :"),
  };
};

const DialTexts& Texts() {
  static const DialTexts texts;
  return texts;
}

std::string TriesText(int tries, std::uint16_t redialCount) {
  return std::to_string(tries) + " / " + std::to_string(redialCount);
}

void DrawDialWindow(Program& program, const HostRecord& ap) {
  const ConfigRecord& config = program.config.config;
  Screen& screen = program.machine.screen;
  DrawFrame(screen, kWindowX, kWindowY, 9, 45, kFrameColour);
  const std::array<std::string, 8> values = {
      ap.apName.Str(),
      config.userId[UserSlot(ap)].Str(),
      config.modemName[ModemSlot(ap)].Str(),
      ap.phone.Str(),
      ap.lastAccess.Str(),
      TriesText(0, ap.redialCount),
      std::to_string(ap.redialInterval),
      "",
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    WriteText(screen, kRowsX, kWindowY + 1 + static_cast<int>(i), Texts().labels[i] + values[i], kWhite);
  }
}

// A setting of 0 or above 5 gives no prefix. For 5 the view points into config, so it must be used
// while config is unchanged.
std::string_view OutsideLinePrefix(const ConfigRecord& config, std::size_t slot) {
  switch (config.outsideLine[slot]) {
    case 1: return "0W,";
    case 2: return "0,";
    case 3: return "#W,";
    case 4: return "#,";
    case 5: return config.outsideLineText[slot].View();
    default: return "";
  }
}

// The modem's last result in the window's bottom row.
void ShowResult(Screen& screen, std::string_view text) {
  WriteText(screen, kValuesX, kResultRow, PadRight(text, kResultWidth).View(), kWhite);
}

// The pause after a busy signal, its seconds counting down behind the result
// when a redial follows: kDeadline when it ran out, else what ended it early.
WaitEnd WaitRedialInterval(Program& program, std::uint16_t seconds, bool redialFollows) {
  const std::string busy(ModemWordText(ModemWord::kBusy));
  ShowResult(program.machine.screen, busy);
  return CountDown(program, seconds, [&](std::int64_t left) {
    if (redialFollows) {
      ShowResult(program.machine.screen, busy + Texts().redialIn + std::to_string(left) + Texts().seconds);
    }
  });
}

// A result that ends the dial, shown in the window and in a red box.
void ShowFailure(Machine& machine, ModemWord word) {
  const std::string_view text = ModemWordText(word);
  ShowResult(machine.screen, text);
  MessageBox(machine,
             word == ModemWord::kNoDialTone ? Texts().noDialTone : Texts().notConnected + std::string(text),
             kRed);
}

// The carrier is up: the call begins.
void StartCall(Program& program, HostRecord& ap, const ShortString<80>& carrierMessage) {
  Machine& machine = program.machine;
  String255 shown = carrierMessage.View().substr(0, std::max<std::size_t>(carrierMessage.Length(), 2) - 2);
  shown += Texts().connected;
  MessageBox(machine, shown.View(), kWhite);
  program.call.carrierPresent = true;
  program.call.hungUp = HangUpWay::kNone;
  BeginCallTextLogs(program.reception);
  program.reception.showHostText = program.config.config.hideHostText == 0;
  machine.timer.onlineClock = OnlineClock{};
  machine.timer.secondTicks = 0;
  machine.timer.clockShown = true;
  machine.timer.feePer3Min = ap.feePer3Min;
  ++ap.callCount;
  OpenCallLogs(program);
  const DosDateAndTime now = ReadDosClock(*machine.clock);
  program.call.callStartDate = now.date;
  program.call.callStartTime = now.time;
  // From here on the call gets its TELFEE line however the process ends.
  HoldCallWayOut(program);
  StartCallJournal(program);
}

// The modem's results after the dial command: until the carrier, the last busy
// signal, a result that ends the dial, CS lost or a STOP.
bool AwaitCarrier(Program& program, HostRecord& ap, const String255& dialCommand,
                  ShortString<80> carrierMessage) {
  Machine& machine = program.machine;
  String255& lastLine = program.reception.lastLine;
  int tries = 0;
  bool busyToTheEnd = false;
  bool failed = false;
  const auto modemResult = [&](Program& p) -> std::optional<WaitEnd> {
    const ModemWord word = ModemWordOf(lastLine.View());
    if (word == ModemWord::kBusy) {
      lastLine.Clear();
      ++tries;
      WriteText(machine.screen, kValuesX, kTriesRow, TriesText(tries, ap.redialCount), kWhite);
      const bool redialFollows = tries != ap.redialCount;
      if (const WaitEnd pause = WaitRedialInterval(p, ap.redialInterval, redialFollows);
          pause != WaitEnd::kDeadline) {
        return pause;
      }
      if (!redialFollows) {
        busyToTheEnd = true;
        return WaitEnd::kMatched;
      }
      ShowResult(machine.screen, ModemWordText(word));
      static_cast<void>(SendCommand(p, dialCommand));
    } else if (word == ModemWord::kNoCarrier || word == ModemWord::kNoAnswer ||
               word == ModemWord::kNoDialTone || word == ModemWord::kError) {
      // Emptied like a busy line's, so that the LF behind it shows no second box.
      lastLine.Clear();
      ShowFailure(machine, word);
      failed = true;
      return WaitEnd::kMatched;
    } else if (StartsWith(lastLine.View(), "CONN")) {
      carrierMessage = lastLine;
      p.call.carrierSpeed = CarrierSpeedOf(lastLine.View());
      ShowResult(machine.screen, lastLine.View().substr(0, lastLine.View().find_first_of("\r\n")));
    }
    return std::nullopt;
  };
  const auto carrier = [&](Program& p) -> std::optional<WaitEnd> {
    if (!CarrierDetect(p.machine.line)) return std::nullopt;
    StartCall(p, ap, carrierMessage);
    return WaitEnd::kMatched;
  };
  const WaitEnd end =
      WaitHost(program, {.afterByte = modemResult, .afterBurst = carrier, .endOnClearToSendOff = true});
  ShowHelpLine(machine.screen, "");
  if (end == WaitEnd::kMatched && !failed) return !busyToTheEnd;
  // A stop, CS lost, a result that ends the dial, or a modem that never answers.
  static_cast<void>(HangUpCall(program));
  ClearStop(program);
  return false;
}

}  // namespace

ShortString<10> CarrierSpeedOf(std::string_view message) {
  ShortString<10> speed;
  // Without a "/" find gives npos and the whole message is read; a message with no digit gives an
  // empty speed.
  for (const char c : message.substr(0, message.find('/'))) {
    if (IsDigit(static_cast<std::uint8_t>(c)) && speed.Length() < kMaxSpeedDigits) speed += c;
  }
  return speed;
}

bool DialAccessPoint(Program& program, int n) {
  Machine& machine = program.machine;
  ReceptionState& reception = program.reception;
  // The scroll-back would draw its rows over the dial window.
  const ScopedFlag holdScrollBack(program.run.scrollBackHeld, true);
  SaveScreen(machine.screen);
  program.call.carrierPresent = false;
  machine.timer.clockShown = false;
  reception.route = kStartupRoute;
  reception.showHostText = false;
  gAbortRequested = false;
  program.call.accessPointIndex = n;

  const ConfigRecord& config = program.config.config;
  HostRecord& ap = AccessPoint(program.config, n);
  const std::size_t modem = ModemSlot(ap);
  SetBaudRate(machine.line, machine.settings, config.speedIndex[modem]);
  machine.line.slotLocal = LocalLine(config, modem);
  // Whatever the modem said before is no word on this call.
  ForgetCarrier(machine.line);
  if (!InitModem(program, config.modemInit[modem].View())) {
    RestoreScreen(machine.screen);
    ShowTitle(machine);
    return false;
  }
  Delay(machine, kBeforeDialling);
  StatusLeft(machine, Texts().dialling);
  ShowHelpLine(machine.screen, Texts().helpLine);
  machine.line.ring.DiscardUnread();
  DrawDialWindow(program, ap);
  Delay(machine, kBeforeDial);

  ShortString<80> prefix = config.toneDialing[modem] != 0 ? "ATDT" : "ATDP";
  prefix += OutsideLinePrefix(config, modem);
  String255 dialCommand = prefix;
  dialCommand += ap.phone.View();
  static_cast<void>(SendCommand(program, dialCommand));
  // Until a "CONN" line replaces it, the dialling prefix stands for the carrier message.
  const bool established = AwaitCarrier(program, ap, dialCommand, prefix);
  RestoreScreen(machine.screen);
  return established;
}

}  // namespace rumo
