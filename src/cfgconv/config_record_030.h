// The 1771-byte record of a format 0.30 RUMO.CFG, as far as conversion reads it.
#pragma once

#include <array>
#include <cstdint>

#include "config/config_record.h"
#include "config/record_codec.h"
#include "platform/utilities/short_string.h"

namespace rumo {

struct ConfigRecord030 {
  static constexpr std::size_t kSize = 1771;

  std::array<ShortString<10>, kSlots> userId;
  std::array<ShortString<30>, kSlots> password;
  std::array<ShortString<25>, kSlots> modemName;
  std::array<ShortString<80>, kSlots> modemInit;
  std::array<std::uint8_t, 3> recording{};  // SIG recording, global recording, spare
  ShortString<80> globalLogName;
  std::array<std::uint8_t, kSlots> toneDialing{};
  std::array<std::uint8_t, kSlots> speedIndex{};
  ShortString<80> logTool;
  ShortString<80> oslTool;
  ShortString<80> padEditor;
  std::uint8_t internalQuickVan = 0;
  ShortString<80> qvReceiveOptions;
  ShortString<80> qvSendOptions;
  ShortString<80> downDir;
  ShortString<80> upDir;
  ShortString<80> telDir;
  ShortString<80> logDir;
  ShortString<80> wallDir;
  std::uint16_t minFreeKb = 0;
  std::uint8_t deleteReceivedMail = 0;
  std::array<std::uint8_t, kSlots> outsideLine{};
  std::array<ShortString<20>, kSlots> outsideLineText;
  // Hide host text, PAD disposal, transfer option, automatic mail, read all unread.
  std::array<std::uint8_t, 5> switches{};
  std::array<std::uint8_t, 3> notRead{};
};

template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, ConfigRecord030>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.userId);
  c.Field(55, r.password);
  c.Field(210, r.modemName);
  c.Field(340, r.modemInit);
  c.Field(745, r.recording);
  c.Field(748, r.globalLogName);
  c.Field(829, r.toneDialing);
  c.Field(834, r.speedIndex);
  c.Field(839, r.logTool);
  c.Field(920, r.oslTool);
  c.Field(1001, r.padEditor);
  c.Field(1082, r.internalQuickVan);
  c.Field(1083, r.qvReceiveOptions);
  c.Field(1164, r.qvSendOptions);
  c.Field(1245, r.downDir);
  c.Field(1326, r.upDir);
  c.Field(1407, r.telDir);
  c.Field(1488, r.logDir);
  c.Field(1569, r.wallDir);
  c.Field(1650, r.minFreeKb);
  c.Field(1652, r.deleteReceivedMail);
  c.Field(1653, r.outsideLine);
  c.Field(1658, r.outsideLineText);
  c.Field(1763, r.switches);
  c.Field(1768, r.notRead);
}
static_assert(CheckedRecordSize<ConfigRecord030>() == ConfigRecord030::kSize);

// The format 0.31 record for an old one: every string blank-filled then
// given its old value; the new fields get their fixed first values.
ConfigRecord ConvertConfig030(const ConfigRecord030& old);

}  // namespace rumo
