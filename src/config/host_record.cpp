/*
 * Builds the record of an unused access point, with blank-filled strings and starting values for
 * redialling and the fee.
 */
#include "config/host_record.h"

#include "config/blank_string.h"
#include "config/unused_entry.h"

namespace rumo {

HostRecord DefaultHostRecord() {
  HostRecord r;
  r.apName = BlankString<20>(UnusedEntryName());
  r.phone = BlankString<15>();
  // Zeros in the full 19-character date form.
  r.lastAccess = BlankString<19>("0000/00/00 00:00:00");
  r.redialCount = 10;
  r.redialInterval = 60;
  r.feePer3Min = 10;
  return r;
}

}  // namespace rumo
