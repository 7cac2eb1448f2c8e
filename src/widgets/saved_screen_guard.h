// The screen saved for a scope and restored at its end, so that a pop-up or
// a chooser leaves the screen as it found it on every way out.
#pragma once

#include "platform/screen/screen.h"
#include "platform/screen/screen_draw.h"

namespace rumo {

class SavedScreenGuard {
 public:
  explicit SavedScreenGuard(Screen& screen) : screen_(screen) { SaveScreen(screen_); }
  ~SavedScreenGuard() { RestoreScreen(screen_); }
  SavedScreenGuard(const SavedScreenGuard&) = delete;
  SavedScreenGuard& operator=(const SavedScreenGuard&) = delete;

 private:
  Screen& screen_;
};

}  // namespace rumo
