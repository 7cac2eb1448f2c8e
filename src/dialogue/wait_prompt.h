// Waiting until the host shows one of its prompts, answering its paging
// prompts on the way.
#pragma once

#include "dialogue/host_wait.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// kMatched when one of the twelve prompts stands in currentLine, kTextInput
// when the host has entered its text input (a completed "行の先頭に" or
// "コメントを漢字" line); else why the wait ended early, the stop left
// raised. A page's "リターンキーを" is answered with an empty line.
WaitEnd WaitPrompt(Program& program);
// The same, the lines received meanwhile taken under capture (the stored
// mail the host shows into the MAIL log).
WaitEnd WaitPromptCapturing(Program& program, CaptureRule capture);

// SendCommand, then WaitPrompt in every case (a stopped send still waits
// for the prompt, whose wait then ends at once).
WaitEnd SendAndWaitPrompt(Program& program, const String255& text);

}  // namespace rumo
