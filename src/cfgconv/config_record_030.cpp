/*
 * Builds a format 0.31 record from a format 0.30 one in memory, field by field; reading and
 * writing the files is left to the caller. Strings go through Blanked, one overload for a single
 * string and one for a whole set of slots, while numbers are copied as they are. Fields that 0.30
 * lacks get a related old value, blanks or a fixed number.
 */
#include "cfgconv/config_record_030.h"

#include "config/blank_string.h"

namespace rumo {
namespace {

template <std::size_t N>
ShortString<N> Blanked(const ShortString<N>& old) {
  // Only the text in use is taken over, so bytes behind its end become blanks, not leftovers of
  // the old field.
  return BlankString<N>(old.View());
}

template <std::size_t N>
std::array<ShortString<N>, kSlots> Blanked(const std::array<ShortString<N>, kSlots>& old) {
  std::array<ShortString<N>, kSlots> result;
  for (int i = 0; i < kSlots; ++i) result[i] = Blanked(old[i]);
  return result;
}

}  // namespace

ConfigRecord ConvertConfig030(const ConfigRecord030& old) {
  ConfigRecord r;
  r.userId = Blanked(old.userId);
  r.password = Blanked(old.password);
  r.modemName = Blanked(old.modemName);
  r.modemInit = Blanked(old.modemInit);
  r.sigRecording = old.recording[0];
  r.globalRecording = old.recording[1];
  r.spare747 = old.recording[2];
  r.globalLogName = Blanked(old.globalLogName);
  r.toneDialing = old.toneDialing;
  r.speedIndex = old.speedIndex;
  r.logTool = Blanked(old.logTool);
  r.oslTool = Blanked(old.oslTool);
  // Format 0.30 has no field for this tool, so it starts with the same command as logTool.
  r.glogTool = Blanked(old.logTool);
  r.padEditor = Blanked(old.padEditor);
  FillBlankStrings(r.externalTool);
  r.internalQuickVan = old.internalQuickVan;
  r.qvReceiveOptions = Blanked(old.qvReceiveOptions);
  r.qvSendOptions = Blanked(old.qvSendOptions);
  r.downDir = Blanked(old.downDir);
  r.upDir = Blanked(old.upDir);
  r.telDir = Blanked(old.telDir);
  r.logDir = Blanked(old.logDir);
  r.wallDir = Blanked(old.wallDir);
  // Also new in 0.31: it starts as the old upload directory.
  r.addinPadDir = Blanked(old.upDir);
  r.minFreeKb = old.minFreeKb;
  r.deleteReceivedMail = old.deleteReceivedMail;
  r.outsideLine = old.outsideLine;
  r.outsideLineText = Blanked(old.outsideLineText);
  r.hideHostText = old.switches[0];
  r.padDisposal = old.switches[1];
  r.transferOption = old.switches[2];
  r.autoMailReceive = old.switches[3];
  r.readAllUnread = old.switches[4];
  r.hostMailFormat = 0;
  r.spare2336 = 0;
  r.telfeeSpeed = 1;
  r.localLines = 0;
  r.spare2339 = 0;
  return r;
}

}  // namespace rumo
