// record_dump: the records of a home's RUMO.CFG, RUMO.HOS, RUMO.SEV, RUMO.FRM
// and RUMO.APT as "file[record].field=value" lines (texts in UTF-8, user
// passwords unscrambled), read with the program's own codecs, so that the
// end-to-end scripts can compare what the settings screens stored.
// Zero room cells, pattern positions and pointers are left out.
// Usage: record_dump DIR
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "config/config_state.h"
#include "config/records.h"
#include "line/password_scramble.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// Prints the records of the five settings files as one line of text per field. Main checks the
// directory and the password key, then DumpFile opens each file in turn and hands its records to
// the matching Dump function, which names the fields through a Printer. Output goes to stdout and
// errors to stderr, so a script can compare the one and must check the exit code for the other.
class Printer {
 public:
  explicit Printer(std::string prefix) : prefix_(std::move(prefix)) {}

  // Takes the plain numbers; smaller unsigned types such as the uint8_t steps widen to it, so they
  // print as numbers and not as characters.
  void Field(const std::string& name, std::uint32_t value) const { Line(name, std::to_string(value)); }
  template <std::size_t N>
  void Field(const std::string& name, const ShortString<N>& value) const {
    Line(name, SjisToUtf8(value.View()));
  }
  // Date and time are printed as the raw stored numbers with a slash between them, not as a
  // calendar date.
  void Field(const std::string& name, DosDateTime value) const {
    Line(name, std::to_string(value.date) + "/" + std::to_string(value.time));
  }
  // Each element goes back through Field and so prints by its own type, with its index from 0
  // added to the name.
  template <typename T, std::size_t K>
  void Field(const std::string& name, const std::array<T, K>& values) const {
    for (std::size_t i = 0; i < K; ++i) Field(name + "[" + std::to_string(i) + "]", values[i]);
  }
  // A room table: the cells that are set, as [level][room].
  template <typename T>
  void Rooms(const std::string& name, const RoomArray<T>& cells) const {
    for (int level = 0; level < kLevels; ++level) {
      for (int room = 1; room <= kRoomsPerLevel; ++room) {
        const T& cell = At(cells, level, room);
        if (cell != T{}) Field(name + "[" + std::to_string(level) + "][" + std::to_string(room) + "]", cell);
      }
    }
  }

 private:
  void Line(const std::string& name, const std::string& value) const {
    std::printf("%s.%s=%s\n", prefix_.c_str(), name.c_str(), value.c_str());
  }
  std::string prefix_;
};

// Makes the prefix of a numbered record, counting from 0: "hos" and 3 give "hos[3]".
std::string Indexed(const char* file, std::size_t n) {
  return std::string(file) + "[" + std::to_string(n) + "]";
}

void DumpConfig(const ConfigRecord& r, const ScrambleKey& key) {
  const Printer p("cfg");
  p.Field("userId", r.userId);
  // Passwords are stored scrambled, so they cannot go through the array form of Field. The loop
  // builds the same kind of name by hand, with the index from 0.
  for (std::size_t u = 0; u < r.password.size(); ++u) {
    p.Field("password[" + std::to_string(u) + "]", UnscramblePassword(key, r.password[u]));
  }
  p.Field("modemName", r.modemName);
  p.Field("modemInit", r.modemInit);
  p.Field("sigRecording", r.sigRecording);
  p.Field("globalRecording", r.globalRecording);
  p.Field("globalLogName", r.globalLogName);
  p.Field("toneDialing", r.toneDialing);
  p.Field("speedIndex", r.speedIndex);
  p.Field("logTool", r.logTool);
  p.Field("oslTool", r.oslTool);
  p.Field("glogTool", r.glogTool);
  p.Field("padEditor", r.padEditor);
  p.Field("externalTool", r.externalTool);
  p.Field("internalQuickVan", r.internalQuickVan);
  p.Field("qvReceiveOptions", r.qvReceiveOptions);
  p.Field("qvSendOptions", r.qvSendOptions);
  p.Field("downDir", r.downDir);
  p.Field("upDir", r.upDir);
  p.Field("telDir", r.telDir);
  p.Field("logDir", r.logDir);
  p.Field("wallDir", r.wallDir);
  p.Field("addinPadDir", r.addinPadDir);
  p.Field("minFreeKb", r.minFreeKb);
  p.Field("deleteReceivedMail", r.deleteReceivedMail);
  p.Field("outsideLine", r.outsideLine);
  p.Field("outsideLineText", r.outsideLineText);
  p.Field("hideHostText", r.hideHostText);
  p.Field("padDisposal", r.padDisposal);
  p.Field("transferOption", r.transferOption);
  p.Field("autoMailReceive", r.autoMailReceive);
  p.Field("readAllUnread", r.readAllUnread);
  p.Field("hostMailFormat", r.hostMailFormat);
  p.Field("telfeeSpeed", r.telfeeSpeed);
}

void DumpHost(std::size_t n, const HostRecord& r) {
  const Printer p(Indexed("hos", n));
  p.Field("apName", r.apName);
  p.Field("userSlot", r.userSlot);
  p.Field("modemSlot", r.modemSlot);
  p.Field("phone", r.phone);
  p.Field("lastAccess", r.lastAccess);
  p.Field("redialCount", r.redialCount);
  p.Field("redialInterval", r.redialInterval);
  p.Field("callCount", r.callCount);
  p.Field("feePer3Min", r.feePer3Min);
}

void DumpService(std::size_t n, const ServiceRecord& r) {
  const Printer p(Indexed("sev", n));
  p.Field("code", r.code);
  p.Field("lastVisit", r.lastVisit);
  p.Field("kind", r.kind);
  p.Rooms("forumInterval", r.forumInterval);
  p.Rooms("conferenceInterval", r.conferenceInterval);
  p.Rooms("oslInterval", r.oslInterval);
  p.Rooms("libraryInterval", r.libraryInterval);
  p.Rooms("forumAction", r.forumAction);
  p.Rooms("conferenceAction", r.conferenceAction);
  p.Rooms("oslAction", r.oslAction);
  p.Rooms("libraryAction", r.libraryAction);
  p.Field("boardInterval", r.boardInterval);
  p.Field("boardAction", r.boardAction);
  p.Field("servicePassword", r.servicePassword);
}

void DumpForum(std::size_t n, const ForumRecord& r) {
  const Printer p(Indexed("frm", n));
  p.Rooms("forumPointer", r.forumPointer);
  p.Rooms("conferencePointer", r.conferencePointer);
  p.Rooms("oslPointer", r.oslPointer);
  p.Rooms("libraryPointer", r.libraryPointer);
  // Left out at zero, as Rooms does for its cells.
  if (r.boardPointer != 0) p.Field("boardPointer", r.boardPointer);
}

void DumpPattern(std::size_t n, const AptRecord& r) {
  const Printer p(Indexed("apt", n));
  p.Field("name", r.name);
  for (int slot = 1; slot <= kPatternSlots; ++slot) {
    // The printed position counts from 1 while the array counts from 0, so position[1] is element
    // 0. Empty positions are skipped, and the gaps in the numbering show them.
    const std::uint8_t step = r.position[static_cast<std::size_t>(slot - 1)];
    if (step != 0) p.Field("position[" + std::to_string(slot) + "]", step);
  }
}

// Reads the given number of records in order and calls dump with the index and the record. A file
// that cannot be opened gives a message and false, which makes the caller stop.
template <typename Record, typename Dump>
bool DumpFile(const std::string& path, std::size_t records, Dump dump) {
  std::optional<RecordFile> file = RecordFile::Open(path, RecordFile::Access::kRead);
  if (!file) {
    std::fprintf(stderr, "record_dump: cannot open %s\n", path.c_str());
    return false;
  }
  for (std::size_t n = 0; n < records; ++n) dump(n, file->ReadRecord<Record>(n));
  file->Close();
  return true;
}

int Main(std::string dir) {
  if (!std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "record_dump: %s is no directory\n", dir.c_str());
    return 1;
  }
  // The directory test above has already turned away an empty name, so back() has a character to
  // read.
  if (dir.back() != '/') dir += '/';
  const auto key = ScrambleKeyFromSetting(std::getenv("RUMO_PASSWORD_KEY"));
  // The key is checked before any file is opened, so a bad setting ends the program without a
  // partial dump on stdout.
  if (!key) {
    std::fprintf(stderr, "record_dump: RUMO_PASSWORD_KEY must be exactly %zu bytes\n", kScrambleKeyLength);
    return 1;
  }
  const ConfigFileNames names = MakeConfigFileNames(ProgramPath{dir, "RUMO"});
  // The && chain stops at the first file that cannot be opened. Lines of earlier files are already
  // printed by then, so only exit code 0 marks a complete dump. The lambda brings in the key and
  // drops the index, since the configuration is a single record.
  const bool all = DumpFile<ConfigRecord>(names.cfg, 1,
                                          [&](std::size_t, const ConfigRecord& r) { DumpConfig(r, *key); }) &&
                   DumpFile<HostRecord>(names.hos, kAccessPoints, DumpHost) &&
                   DumpFile<ServiceRecord>(names.sev, kServiceRecords, DumpService) &&
                   DumpFile<ForumRecord>(names.frm, kServiceRecords, DumpForum) &&
                   DumpFile<AptRecord>(names.apt, kRunPatterns, DumpPattern);
  return all ? 0 : 1;
}

}  // namespace
}  // namespace rumo

int main(int argc, char** argv) {
  // A wrong call gives 2, which a script can tell from the 1 for a bad directory, key or file.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  return rumo::Main(argv[1]);
}
