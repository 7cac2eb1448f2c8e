// Terminal output per byte of host text: scrolling text goes through the
// console and the ncurses renderer into a pseudo-terminal whose far side
// counts what arrives. Goal: below 3 bytes out per byte in (out_per_in).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/screen/console.h"
#include "platform/screen/screen_draw.h"
#include "platform/terminal/ncurses_display.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// The far side of the terminal: drains the pty master so the renderer never
// blocks, counting the bytes.
struct PtyReader {
  explicit PtyReader(int fd) : master(fd), thread([this] { Run(); }) {}
  ~PtyReader() {
    stop = true;
    thread.join();
  }
  void Run() {
    std::array<char, 65536> buffer{};
    while (!stop) {
      pollfd fd{master, POLLIN, 0};
      if (poll(&fd, 1, 10) <= 0) continue;
      const ssize_t n = read(master, buffer.data(), buffer.size());
      if (n > 0) bytes += n;
    }
  }
  // Waits until the pty has been quiet for a moment, so a count is complete.
  long Settled() {
    long seen = -1;
    while (seen != bytes) {
      seen = bytes;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return seen;
  }
  int master;
  std::atomic<long> bytes{0};
  std::atomic<bool> stop{false};
  std::thread thread;
};

// Host text as it arrives: message headers and Japanese body lines, each
// line different (numbered), some blank, ended by CR LF.
std::string HostText() {
  const std::string header = "/456 98/07/01 12:34 PCV12345 Re: modem settings for 2400bps";
  const std::array<std::string, 3> body = {
      Sjis("　こんにちは。先日の件ですが、設定を変えたら繋がるようになりました。"),
      Sjis("番号またはコマンド=  1:フォーラム  2:電子会議室  3:OSL  4:掲示板"),
      "ﾒﾆｭｰ  ｶﾀｶﾅ ﾃﾞｽ  0123456789 abcdefghijklmnopqrstuvwxyz",
  };
  std::string text;
  for (int i = 0; i < 200; ++i) {
    if (i % 5 == 0) {
      text += '#';
      text += std::to_string(i);
      text += header;
    } else if (i % 5 != 4) {
      text += std::to_string(i) + " " + body[i % 5 - 1];
    }
    text += "\r\n";
  }
  return text;
}

// chunk: host bytes between two renders (1: every byte shown alone, as on a
// slow line; larger: the pump's throttled flush on a fast one).
void ScrollingHostText(benchmark::State& state) {
  const auto chunk = static_cast<std::size_t>(state.range(0));
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  std::FILE* out = fdopen(slave, "w");
  std::FILE* in = fdopen(dup(slave), "r");
  PtyReader reader(master);
  std::string problem;
  auto display = NcursesDisplay::Open(out, in, "xterm-256color", problem);
  if (!display) {
    state.SkipWithError(problem.c_str());
    return;
  }
  const std::string text = HostText();
  Screen screen;
  Console console{screen};
  KeyLabels labels;
  const std::array<const char*, kFunctionKeys> names = {"切断 ", "設定 ", "外部 ", "閲覧 ", "DOS  ",
                                                        "PAD編", "ﾒﾆｭｰ ", "Tran ", "支援 ", "終了 "};
  for (int k = 0; k < kFunctionKeys; ++k) labels[k] = Sjis(names[k]);
  console.SetKeyLabels(labels);
  SetScrollRegion(screen, 2, 24);
  WriteText(screen, 0, 0, " RUMO  status row", 6);
  display->Render(screen);
  const long startBytes = reader.Settled();
  std::size_t hostBytes = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < text.size(); i += chunk) {
      console.Write(std::string_view(text).substr(i, chunk));
      display->Render(screen);
    }
    hostBytes += text.size();
  }
  display->Close();
  const long outBytes = reader.Settled() - startBytes;
  state.counters["out_per_in"] = static_cast<double>(outBytes) / static_cast<double>(hostBytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(hostBytes));
  std::fclose(out);
  std::fclose(in);
}
BENCHMARK(ScrollingHostText)->Arg(1)->Arg(16)->Arg(80)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rumo

BENCHMARK_MAIN();
