#include "widgets/welcome_screen.h"

#include <string>

#include "platform/machine/key_wait.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/pump.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr int kWaveTicks = 100;

void DrawGreeting(Screen& screen) {
  DrawFrame(screen, 1, 1, 17, 77, kFrameColour);
  WriteText(screen, 5, 3, Sjis("この度は「PCVAN 専用通信ソフト RUMO」のご利用ありがとうございます。"), kCyan);
  WriteText(screen, 5, 5, Sjis("本ソフトウェアは NEC が提供する商用ネット「ＰＣＶＡＮ＋」にアクセス"),
            kWhite);
  WriteText(screen, 5, 6, Sjis("する事を目的としたオートパイロット型専用通信ソフトです。"), kWhite);
  WriteText(screen, 5, 8, Sjis("初心者の方でも簡単に使用できるように考えて作っていますが解りにくい"), kWhite);
  WriteText(screen, 5, 9, Sjis("部分も沢山あると思います、その時は一度マニュアルを参照して見てください。"),
            kWhite);
  // Where the manual is, on this machine.
  WriteText(screen, 5, 10, Sjis("（マニュアル: README.md　PAD の書き方: docs/pad.md）"), kWhite);
  WriteText(screen, 5, 11, Sjis("では、快適な通信をお楽しみ下さい"), kWhite);
  WriteText(screen, 44, 16, "Push [ESC] Key to START", kYellow);
  // The figure's upper part: two strokes of hair and a face.
  WriteText(screen, 5, 13, "  ||", kWhite);
  WriteText(screen, 5, 14, " (^^)", kWhite);
}

void DrawArm(Screen& screen, bool raised) {
  static const std::string down = " (  )_";
  static const std::string up = Sjis(" (  )ﾉ");
  WriteText(screen, 5, 15, raised ? up : down, kWhite);
}

}  // namespace

void WelcomeScreen(Machine& machine) {
  Screen& screen = machine.screen;
  {
    const SavedScreenGuard saved(screen);
    HideCursor(screen);
    DrawGreeting(screen);
    bool raised = false;
    DrawArm(screen, raised);
    machine.timer.delayTicks = 0;
    while (!EscHeld(machine)) {
      if (machine.timer.delayTicks >= kWaveTicks) {
        machine.timer.delayTicks = 0;
        raised = !raised;
        DrawArm(screen, raised);
      }
      Pump(machine, (kWaveTicks - machine.timer.delayTicks) * kMicrosPerTick);
    }
    // The ESC that ended the greeting must not also answer what comes next
    // (a reserved start's waiting box would take it as a cancel).
    FlushKeys(machine);
  }
  ShowCursor(screen);
}

}  // namespace rumo
