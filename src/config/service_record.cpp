/*
 * Builds a blank service record: the unused-entry name as code, blank passwords, member defaults
 * elsewhere.
 */
#include "config/service_record.h"

#include "config/blank_string.h"
#include "config/unused_entry.h"

namespace rumo {

ServiceRecord DefaultServiceRecord() {
  ServiceRecord r;
  r.code = BlankString<20>(UnusedEntryName());
  r.servicePassword = BlankString<40>();
  r.reserved = BlankString<40>();
  return r;
}

}  // namespace rumo
