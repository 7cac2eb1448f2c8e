// ConfigRecord: the one 2340-byte record of RUMO.CFG, format 0.31. The five
// user slots hold IDs and passwords, the five modem slots the modems.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "config/record_codec.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// Sizes the slot arrays of both the 0.31 record and the converter's 0.30 record. The file offsets
// depend on it, so another value fails both layout assertions.
inline constexpr int kSlots = 5;

// padDisposal: 0 "変更して保存", 1 "削除", 2 "PAD.OLD に保存"; others keep PAD.
enum class PadDisposalMethod : std::uint8_t { kRenumber = 0, kDelete = 1, kAppendToOld = 2 };

struct ConfigRecord {
  static constexpr std::size_t kSize = 2340;

  std::array<ShortString<10>, kSlots> userId;
  std::array<ShortString<30>, kSlots> password;  // scrambled
  std::array<ShortString<25>, kSlots> modemName;
  std::array<ShortString<80>, kSlots> modemInit;
  std::uint8_t sigRecording = 0;
  std::uint8_t globalRecording = 0;
  std::uint8_t spare747 = 0;
  ShortString<80> globalLogName;
  std::array<std::uint8_t, kSlots> toneDialing{};
  std::array<std::uint8_t, kSlots> speedIndex{};
  ShortString<80> logTool;
  ShortString<80> oslTool;
  ShortString<80> glogTool;
  ShortString<80> padEditor;
  std::array<ShortString<80>, kSlots> externalTool;
  std::uint8_t internalQuickVan = 0;
  ShortString<80> qvReceiveOptions;
  ShortString<80> qvSendOptions;
  ShortString<80> downDir;
  ShortString<80> upDir;
  ShortString<80> telDir;
  ShortString<80> logDir;
  ShortString<80> wallDir;
  ShortString<80> addinPadDir;
  std::uint16_t minFreeKb = 0;
  std::uint8_t deleteReceivedMail = 0;
  std::array<std::uint8_t, kSlots> outsideLine{};
  std::array<ShortString<20>, kSlots> outsideLineText;
  std::uint8_t hideHostText = 0;
  std::uint8_t padDisposal = 0;  // a PadDisposalMethod
  std::uint8_t transferOption = 0;
  std::uint8_t autoMailReceive = 0;
  std::uint8_t readAllUnread = 0;
  std::uint8_t hostMailFormat = 0;
  std::uint8_t spare2336 = 0;
  std::uint8_t telfeeSpeed = 0;
  // Bit m on: modem slot m runs in local mode (CS and CD ignored). Byte 2338
  // was written 0 and read by nobody, so every older file reads "off".
  std::uint8_t localLines = 0;
  std::uint8_t spare2339 = 0;
};

template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, ConfigRecord>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.userId);
  c.Field(55, r.password);
  c.Field(210, r.modemName);
  c.Field(340, r.modemInit);
  c.Field(745, r.sigRecording);
  c.Field(746, r.globalRecording);
  c.Field(747, r.spare747);
  c.Field(748, r.globalLogName);
  c.Field(829, r.toneDialing);
  c.Field(834, r.speedIndex);
  c.Field(839, r.logTool);
  c.Field(920, r.oslTool);
  c.Field(1001, r.glogTool);
  c.Field(1082, r.padEditor);
  c.Field(1163, r.externalTool);
  c.Field(1568, r.internalQuickVan);
  c.Field(1569, r.qvReceiveOptions);
  c.Field(1650, r.qvSendOptions);
  c.Field(1731, r.downDir);
  c.Field(1812, r.upDir);
  c.Field(1893, r.telDir);
  c.Field(1974, r.logDir);
  c.Field(2055, r.wallDir);
  c.Field(2136, r.addinPadDir);
  c.Field(2217, r.minFreeKb);
  c.Field(2219, r.deleteReceivedMail);
  c.Field(2220, r.outsideLine);
  c.Field(2225, r.outsideLineText);
  c.Field(2330, r.hideHostText);
  c.Field(2331, r.padDisposal);
  c.Field(2332, r.transferOption);
  c.Field(2333, r.autoMailReceive);
  c.Field(2334, r.readAllUnread);
  c.Field(2335, r.hostMailFormat);
  c.Field(2336, r.spare2336);
  c.Field(2337, r.telfeeSpeed);
  c.Field(2338, r.localLines);
  c.Field(2339, r.spare2339);
}
static_assert(CheckedRecordSize<ConfigRecord>() == ConfigRecord::kSize);

// Whether modem slot (0..4) runs in local mode; bits 5..7 mean nothing.
[[nodiscard]] bool LocalLine(const ConfigRecord& config, std::size_t slot);
void SetLocalLine(ConfigRecord& config, std::size_t slot, bool on);

// A new file's record: every string blank-filled, then the defaults; the
// program directory ends in the path separator.
ConfigRecord DefaultConfigRecord(std::string_view programDir);

}  // namespace rumo
