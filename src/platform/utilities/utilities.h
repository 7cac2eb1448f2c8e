// The shared utilities: Shift-JIS bytes, the machine type,
// numbers as text, string matching, the comma list, the calendar and the file
// tests.
#pragma once

#include "platform/utilities/calendar.h"      // IWYU pragma: export
#include "platform/utilities/comma_list.h"    // IWYU pragma: export
#include "platform/utilities/file_tests.h"    // IWYU pragma: export
#include "platform/utilities/machine_type.h"  // IWYU pragma: export
#include "platform/utilities/number_text.h"   // IWYU pragma: export
#include "platform/utilities/sjis_chars.h"    // IWYU pragma: export
#include "platform/utilities/string_match.h"  // IWYU pragma: export
