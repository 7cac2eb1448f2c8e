// The shared utilities: Shift-JIS bytes, the machine type,
// numbers as text, string matching, the comma list, the calendar and the file
// tests.
#pragma once

#include "platform/calendar.h"      // IWYU pragma: export
#include "platform/comma_list.h"    // IWYU pragma: export
#include "platform/file_tests.h"    // IWYU pragma: export
#include "platform/machine_type.h"  // IWYU pragma: export
#include "platform/number_text.h"   // IWYU pragma: export
#include "platform/sjis_chars.h"    // IWYU pragma: export
#include "platform/string_match.h"  // IWYU pragma: export
