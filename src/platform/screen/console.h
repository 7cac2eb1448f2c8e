// The DOS console on the screen model: output bytes written at the console
// cursor, scrolled inside the scroll region, with the PC-9801 console's
// control codes and escape sequences, and the function-key row.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/screen/console_parser.h"
#include "platform/screen/screen.h"
#include "platform/utilities/console_output.h"
#include "platform/utilities/short_string.h"

namespace rumo {

inline constexpr int kFunctionKeys = 10;
using KeyLabel = ShortString<5>;
using KeyLabels = std::array<KeyLabel, kFunctionKeys>;

// Column of the first cell of function key k's label (0-based k).
constexpr int KeyLabelColumn(int k) { return k < 5 ? 4 + 7 * k : 42 + 7 * (k - 5); }

class Console final : public ConsoleOutput {
 public:
  explicit Console(Screen& screen);

  void Write(std::string_view sjis) override;
  void Put(std::uint8_t byte);

  // DOS redraws the function-key row whenever its labels change.
  void SetKeyLabels(const KeyLabels& labels);
  [[nodiscard]] const KeyLabels& KeyRowLabels() const { return labels_; }
  // Hiding the row gives it to the scroll region; showing takes it back.
  void ShowKeyRow(bool shown);
  [[nodiscard]] bool KeyRowShown() const { return keyRowShown_; }

  // BEL: counted, then passed to the hook (the startup code rings the Display).
  void SetBellHook(std::function<void()> hook) { bellHook_ = std::move(hook); }
  [[nodiscard]] int BellCount() const { return bells_; }

  // The attribute written characters get (SGR).
  [[nodiscard]] std::uint8_t Attribute() const { return attribute_; }

 private:
  const std::uint8_t* PutInRow(const std::uint8_t* next, const std::uint8_t* end);
  // Every event of the byte, beginning with the decoded one.
  void Show(ConsoleEvent event, std::uint8_t byte);
  // Control codes and escape sequences.
  void Apply(ConsoleEvent event);
  // Cell x, y (both in the screen) in the current attribute.
  void WriteCell(int x, int y, std::uint16_t word);
  void PutChar(std::uint16_t word);
  void PutPair(std::uint8_t lead, std::uint8_t trail);
  void NewLine();
  void LineFeed();
  void ReverseIndex();
  void Clear();
  void DrawKeyRow();
  [[nodiscard]] int LastRow() const;
  void MoveCursor(int x, int y);

  void Bell();
  void Backspace();
  void Tab();
  void CarriageReturn();
  void CursorUpOne();
  void CursorRightOne();
  void Home();
  void CursorUp();
  void CursorDown();
  void CursorForward();
  void CursorBack();
  void CursorPosition();
  void EraseDisplay();
  void EraseLine();
  void SelectGraphics();
  void SaveCursor();
  void RestoreCursor();
  void SetMode();
  void ResetMode();
  void SetPrivateMode(bool on);

  Screen& screen_;
  ConsoleParser parser_;
  std::uint8_t attribute_ = kBlankAttribute;
  int savedX_ = 0;
  int savedY_ = 0;
  KeyLabels labels_{};
  bool keyRowShown_ = true;
  int bells_ = 0;
  std::function<void()> bellHook_;
};

// Prints ESC "[2J" through the console: clears the screen above the
// function-key row and homes the cursor.
void ClearScreen(Console& console);

}  // namespace rumo
