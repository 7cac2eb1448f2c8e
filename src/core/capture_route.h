// Where a completed host line goes besides the screen: which logs take it
// and whether empty lines stay out of the service log. One value, so that a
// step sets its route and the one before comes back whole (scoped_route.h).
#pragma once

namespace rumo {

struct CaptureRoute {
  bool global = false;     // the global log, and the PAD log while one is open
  bool service = false;    // the open ServiceLog (the general reception)
  bool titleList = false;  // ... but no empty line into the ServiceLog
  bool profile = false;    // the PROF log (the general reception)
  bool news = false;       // the NEWS log (the log-in reception)
  bool mail = false;       // the MAIL log (the mail reception)
  // The club library's listing lines, which its reader writes itself.
  bool clubLibrary = false;

  friend constexpr bool operator==(const CaptureRoute&, const CaptureRoute&) = default;
};

// The route at start-up, at the start of a call and after a patrol's
// log-out: the global log only.
inline constexpr CaptureRoute kStartupRoute{.global = true};

}  // namespace rumo
