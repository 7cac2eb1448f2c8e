// The run menu's keys for a patrol of the first stored pattern, typed before
// the menu opens.
#pragma once

#include <string_view>

#include "core/program.h"
#include "patrol/run/run_menu.h"
#include "platform/keys/key_source.h"

namespace rumo {

// "巡回パターン実行", the first access point, the first pattern and "回線 切断",
// one key a second after `at`; then the menu runs.
inline void RunStoredPattern(Program& program, ScriptedKeys& keys, Micros at) {
  constexpr std::string_view kDown = "\x1b[B";
  constexpr std::string_view kUp = "\x1b[A";
  for (const std::string_view key : {kUp, std::string_view("\r"), std::string_view("\r"),
                                     std::string_view("\r"), kDown, std::string_view("\r")}) {
    keys.TypeAt(at += kSecond, key);
  }
  RunMenu(program);
}

}  // namespace rumo
