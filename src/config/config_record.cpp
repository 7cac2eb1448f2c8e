#include "config/config_record.h"

#include <string>

#include "config/blank_string.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {

ConfigRecord DefaultConfigRecord(std::string_view programDir) {
  ConfigRecord r;
  FillBlankStrings(r.userId);
  FillBlankStrings(r.password);
  FillBlankStrings(r.modemName, Sjis("モデム名"));
  FillBlankStrings(r.modemInit, "ATZ");
  r.sigRecording = 0;
  r.globalRecording = 1;
  r.globalLogName = BlankString<80>("VAN$M$D.LOG");
  r.toneDialing.fill(1);
  r.speedIndex.fill(4);
  r.logTool = BlankString<80>();
  r.oslTool = BlankString<80>("OSLVIEW");
  r.glogTool = BlankString<80>("VZ");
  r.padEditor = BlankString<80>();
  FillBlankStrings(r.externalTool);
  // No QV.EXE comes with the program: a new configuration transfers by the
  // program's own Quick VAN. A file that asks for QV.EXE keeps it.
  r.internalQuickVan = 1;
  r.qvReceiveOptions = BlankString<80>("-r -b9600 -g -f" + std::string(programDir));
  r.qvSendOptions = BlankString<80>("-s -g");
  for (auto* dir : {&r.downDir, &r.upDir, &r.telDir, &r.logDir, &r.wallDir, &r.addinPadDir}) {
    *dir = BlankString<80>(programDir);
  }
  r.minFreeKb = 1024;
  r.deleteReceivedMail = 1;
  r.outsideLine.fill(0);
  FillBlankStrings(r.outsideLineText);
  r.hideHostText = 0;
  r.padDisposal = 0;
  r.transferOption = 1;
  r.autoMailReceive = 1;
  r.readAllUnread = 0;
  // Bytes that creation leaves as they are in memory: zero here.
  r.hostMailFormat = 0;
  r.spare2336 = 0;
  r.telfeeSpeed = 0;
  r.localLines = 0;
  r.spare2339 = 0;
  return r;
}

}  // namespace rumo

namespace rumo {

bool LocalLine(const ConfigRecord& config, std::size_t slot) {
  return slot < kSlots && (config.localLines & (1U << slot)) != 0;
}

void SetLocalLine(ConfigRecord& config, std::size_t slot, bool on) {
  if (slot >= kSlots) return;
  const auto bit = static_cast<std::uint8_t>(1U << slot);
  config.localLines = static_cast<std::uint8_t>(on ? config.localLines | bit : config.localLines & ~bit);
}

}  // namespace rumo
