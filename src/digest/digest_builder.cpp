/*
 * Sends each log to the reader that its name selects and gathers the results in one Digest, in the
 * order of the logs. Mails, bills, news, calls and transfers are appended as each log is read,
 * while one ServiceLogReader works on digest.services across all the service logs. Names from the
 * structure files are added last.
 */
#include "digest/digest_builder.h"

#include <iterator>

#include "digest/call_log_reading.h"
#include "digest/dated_log_reading.h"
#include "digest/log_name_kind.h"
#include "digest/mail_log_reading.h"
#include "digest/room_names.h"
#include "digest/service_log_reading.h"

namespace rumo {
namespace {

// Takes the reader's result by value, so its records are moved into the digest and not copied.
template <typename T>
void Append(std::vector<T>& to, std::vector<T> from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

std::string_view FileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

Digest BuildDigest(const std::vector<LogText>& logs, StructureLookup structureOf) {
  Digest digest;
  ServiceLogReader services(digest.services);
  for (const LogText& log : logs) {
    const LogNameKind kind = KindOfLogName(log.path);
    switch (kind.kind) {
      case DigestLogKind::kService: services.Read(FileName(log.path), kind, log.bytes); break;
      case DigestLogKind::kEntry: break;
      case DigestLogKind::kMail: Append(digest.mails, ReadMailLog(log.bytes)); break;
      case DigestLogKind::kBill: Append(digest.bills, ReadDatedLog(log.bytes, "BILL")); break;
      case DigestLogKind::kNews: Append(digest.news, ReadDatedLog(log.bytes, "NEWS")); break;
      case DigestLogKind::kTelfee: Append(digest.calls, ReadTelfeeLog(log.bytes)); break;
      case DigestLogKind::kUpDown: Append(digest.transfers, ReadUpDownLog(log.bytes)); break;
    }
  }
  // Comes after the last log and before the loop below, which goes through the services the reader
  // was given to fill.
  services.Finish();
  for (DigestService& service : digest.services) {
    // Here `code` is a log's file name, which is no key for a structure lookup.
    if (service.file) continue;
    if (const std::optional<ServiceStructure> structure = structureOf(service.code)) {
      NameFromStructure(service, *structure);
    }
  }
  return digest;
}

}  // namespace rumo
