// The header lines that open a record in the MAIL, PROF, BILL and NEWS logs:
// a ruled label 39 characters wide, then the date and time of writing.
#pragma once

#include <string_view>

#include "core/program.h"

namespace rumo {

// Into the open MAIL log.
void WriteSentMailHeader(Program& program);
// Into the open PROF log; an ID longer than 8 characters widens the label.
void WriteProfHeader(Program& program, std::string_view userId);
// Into the open BILL log, which is opened as the service log.
void WriteBillHeader(Program& program);
// Into the open NEWS log, followed by an empty line.
void WriteNewsHeader(Program& program);

}  // namespace rumo
