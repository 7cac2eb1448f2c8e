// Service logs read into the digest: each record header starts a reading of
// a service's room, the lines under it are its messages or titles.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "digest/digest.h"
#include "digest/log_name_kind.h"

namespace rumo {

// Readings of the same room, from one log or several, go together; services
// keep the order in which they are first met, the texts of other files after
// them, and rooms the order of a visit.
class ServiceLogReader {
 public:
  explicit ServiceLogReader(std::vector<DigestService>& services) : services_(services) {}

  // The bytes of one log; name is its file name, which stands for the text
  // met before any record header (a PAD's download, a log cut in front).
  void Read(std::string_view name, const LogNameKind& kind, std::string_view bytes);

  // Trims the blank lines around every entry, drops what holds nothing and
  // puts each service's rooms in order.
  void Finish();

 private:
  struct Place {
    std::size_t service = 0;
    std::size_t room = 0;
  };
  // Whether the service stands for a file, its code or name.
  using ServiceKey = std::tuple<bool, std::string>;
  using RoomKey = std::tuple<std::size_t, RoomArea, int, int, bool>;

  Place PlaceFor(bool file, std::string_view code, std::string_view kindName, const LogNameKind& kind,
                 int level, int room);
  DigestRoom& RoomAt(const Place& place) { return services_[place.service].rooms[place.room]; }
  void AddLine(const Place& place, std::optional<std::size_t>& entry, std::string_view line);

  std::vector<DigestService>& services_;
  std::map<ServiceKey, std::size_t> serviceIndex_;
  std::map<RoomKey, std::size_t> roomIndex_;
};

}  // namespace rumo
