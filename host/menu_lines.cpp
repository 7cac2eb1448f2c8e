// Full-width digits are two bytes each, so a label is always six bytes and
// an item's text starts at its seventh.
#include "host/menu_lines.h"

#include <array>
#include <cstdio>

#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Where the second item of a packed line starts, in bytes.
constexpr std::size_t kSecondColumn = 40;

std::string FullWidthDigit(int digit) {
  static const std::array<std::string, 10> kDigits = {
      Sjis("０"), Sjis("１"), Sjis("２"), Sjis("３"), Sjis("４"),
      Sjis("５"), Sjis("６"), Sjis("７"), Sjis("８"), Sjis("９"),
  };
  return kDigits.at(static_cast<std::size_t>(digit));
}

std::string Item(int number, const std::string& text) { return ItemLabel(number) + text; }

}  // namespace

std::string ItemLabel(int number) {
  const std::string tens = number >= 10 ? FullWidthDigit(number / 10 % 10) : Sjis("　");
  return tens + FullWidthDigit(number % 10) + Sjis("．");
}

std::vector<std::string> MenuLines(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < texts.size(); ++i) lines.push_back(Item(static_cast<int>(i) + 1, texts[i]));
  return lines;
}

std::vector<std::string> PackedLines(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < texts.size(); i += 2) {
    std::string line = Item(static_cast<int>(i) + 1, texts[i]);
    if (i + 1 < texts.size()) {
      line.resize(std::max(line.size() + 2, kSecondColumn), ' ');
      line += Item(static_cast<int>(i) + 2, texts[i + 1]);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string FourColumns(int number) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%4d", number);
  return text.data();
}

std::string FourDigits(int number) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%04d", number);
  return text.data();
}

}  // namespace rumo::host
