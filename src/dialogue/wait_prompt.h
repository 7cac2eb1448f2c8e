// Waiting until the host shows one of its prompts, answering its paging
// prompts on the way.
#pragma once

#include "core/program.h"
#include "platform/short_string.h"

namespace rumo {

// Returns when one of the twelve prompts stands in currentLine, when the
// host has entered its text input (a completed "行の先頭に" or "コメントを漢字"
// line), or on a STOP, a lost carrier or the host's silence. A page's
// "リターンキーを" is answered with an empty line. Takes a STOP away.
void WaitPrompt(Program& program);

// SendCommand, then WaitPrompt in every case.
void SendAndWaitPrompt(Program& program, const String255& text);

}  // namespace rumo
