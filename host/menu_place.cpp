// Menu commands common to every menu of the host.
#include "host/menu_place.h"

#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {

// Shows a menu and matches each line typed against it. OnLine tries the host's commands first,
// then the entries in order, then other_, and answers what none of them takes as wrong. When the
// menu itself handles a line and stays on top, it ends with a new prompt, so the caller knows the
// next command is awaited.
MenuPlace::MenuPlace(std::string point, std::string title, std::vector<MenuEntry> entries, MenuCommand other)
    : point_(std::move(point)),
      title_(std::move(title)),
      entries_(std::move(entries)),
      other_(std::move(other)) {}

void MenuPlace::Enter(Session& session) {
  session.Reach(point_);
  session.Show("");
  session.Show(title_);
  for (const MenuEntry& entry : entries_) {
    if (!entry.line.empty()) session.Show(entry.line);
  }
  session.Show("");
  AskCommand(session);
}

void MenuPlace::OnLine(Session& session, std::string_view line) {
  const std::string command = UpperAscii(line);
  if (AnswerHostCommand(session, command)) return;
  if (command.empty()) {
    AskCommand(session);
    return;
  }
  for (const MenuEntry& entry : entries_) {
    // The whole upper-cased line must match, so "lib" finds the entry "LIB" but "12" does not find
    // "1".
    if (entry.command != command) continue;
    if (!entry.choose) {
      session.Show(Sjis(kNotOffered));
    } else {
      entry.choose(session);
      // An entry that opened a place has shown that place's prompt.
      if (session.Top() != this) return;
    }
    // Reached only while this menu is still on top; otherwise the caller would be prompted twice.
    AskCommand(session);
    return;
  }
  // other_ is tested before the call because calling an empty std::function throws.
  if (other_ && other_(session, command)) return;
  session.Show(Sjis(kWrongCommand));
  AskCommand(session);
}

void AskCommand(Session& session) {
  session.Reach("command_prompt");
  session.Prompt(Sjis(kCommandPrompt));
}

void LogOff(Session& session) {
  session.Reach("goodbye");
  session.Show("");
  session.Show(Sjis("  ご利用ありがとうございました。またのご利用をお待ちしております。"));
  session.HangUp();
}

}  // namespace rumo::host
