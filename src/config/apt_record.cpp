/*
 * Supplies the empty run pattern, whose zero positions visit no slot.
 */
#include "config/apt_record.h"

#include "config/blank_string.h"
#include "config/unused_entry.h"

namespace rumo {

AptRecord DefaultAptRecord() {
  AptRecord r;
  r.name = BlankString<20>(UnusedEntryName());
  return r;
}

}  // namespace rumo
