// Test helpers for the screen model: reading a cell, and checking a list of
// expected cells with the case's name in every failure.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen/screen.h"

namespace rumo {

struct CellIs {
  int x = 0;
  int y = 0;
  std::uint16_t word = 0;
  std::uint8_t attribute = kBlankAttribute;
};

inline std::uint16_t Word(const Screen& s, int x, int y) { return s.text[y * kScreenColumns + x]; }
inline std::uint8_t Attr(const Screen& s, int x, int y) { return s.attributes[y * kScreenColumns + x]; }

inline void ExpectCells(const Screen& screen, const std::vector<CellIs>& cells, const std::string& name) {
  for (const CellIs& c : cells) {
    EXPECT_EQ(Word(screen, c.x, c.y), c.word) << name << " word at " << c.x << "," << c.y;
    EXPECT_EQ(Attr(screen, c.x, c.y), c.attribute) << name << " attribute at " << c.x << "," << c.y;
  }
}

}  // namespace rumo
