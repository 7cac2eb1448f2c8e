// A capture route for a scope, and the route before put back however the
// scope is left: a capture never outlives the dialogue that turned it on.
#pragma once

#include "core/capture_route.h"

namespace rumo {

class ScopedRoute {
 public:
  // Keeps the route as it is; the scope may change it, the end puts it back.
  explicit ScopedRoute(CaptureRoute& route) : route_(route), before_(route) {}
  ScopedRoute(CaptureRoute& route, const CaptureRoute& during) : ScopedRoute(route) { route_ = during; }
  ~ScopedRoute() { route_ = before_; }
  ScopedRoute(const ScopedRoute&) = delete;
  ScopedRoute& operator=(const ScopedRoute&) = delete;

 private:
  CaptureRoute& route_;
  CaptureRoute before_;
};

}  // namespace rumo
