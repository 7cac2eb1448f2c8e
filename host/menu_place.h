// A host menu: a title line, its entries and the command prompt. The host's
// commands ("Q", "OFF", "J ...") work in every menu; an entry opens a place
// of its own or shows some text and asks again.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/place.h"

namespace rumo::host {

struct MenuEntry {
  std::string command;  // what the caller types to choose it, e.g. "1"
  std::string line;     // the menu's line for it, Shift-JIS; empty for a command not shown
  // Pushes a place or shows text; empty for a service not offered yet.
  std::function<void(Session&)> choose;
};

// What a menu does with a command none of its entries takes; true when it
// took the command (and asked for the next one).
using MenuCommand = std::function<bool(Session&, const std::string&)>;

class MenuPlace final : public Place {
 public:
  // point: the fault point reached before the menu is shown.
  MenuPlace(std::string point, std::string title, std::vector<MenuEntry> entries, MenuCommand other = {});

  void Enter(Session& session) override;
  void OnLine(Session& session, std::string_view line) override;

 private:
  std::string point_;
  std::string title_;
  std::vector<MenuEntry> entries_;
  MenuCommand other_;
};

// The command prompt of every menu.
void AskCommand(Session& session);
// The goodbye and the end of the call.
void LogOff(Session& session);

}  // namespace rumo::host
