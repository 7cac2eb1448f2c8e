// The marks behind the fields of a TELFEE.TEL or UPDOWN.LOG line that say
// how its call or transfer ended, for the lines' writers and their readers
// (UTF-8; Shift-JIS in the logs).
#pragma once

#include <string_view>

namespace rumo {

// A transfer that did not complete: stopped, cancelled or failed.
inline constexpr std::string_view kCutTransferMarker = " [中断]";
// A call the access point's fee cap ended.
inline constexpr std::string_view kFeeCapMarker = " [上限]";

}  // namespace rumo
