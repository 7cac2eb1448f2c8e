// The received-text state: the line being received, the line just
// completed, and the flags that route completed lines into the logs.
#pragma once

#include "platform/short_string.h"

namespace rumo {

struct ReceptionState {
  String255 currentLine;
  String255 lastLine;  // with its CR LF
  int captureCount = 0;
  bool globalCapture = true;
  bool serviceCapture = false;
  bool serviceLogOpen = false;
  bool titleListMode = false;
  bool padLogOpen = false;
  bool profileCapture = false;
  bool newsCapture = false;
  bool mailCapture = false;
  bool showHostText = false;
};

}  // namespace rumo
