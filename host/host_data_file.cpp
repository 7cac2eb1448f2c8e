// The data file's schema: which keys each section has, their types and
// ranges, and the conversion of its UTF-8 texts to the host's Shift-JIS.
#include "host/host_data_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "host/host_texts.h"
#include "host/json_lines.h"
#include "host/mail_store.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

using nlohmann::json;

// Turns the text of the data file into a HostData, or throws a DataFileError that says where the
// text is wrong. ParseHostData parses the JSON first; a syntax fault is located by a second pass,
// while a sound document goes to ReadDocument, which hands each section to a Read function of its
// own. These functions share one SchemaReader, which checks types, ranges and keys and words the
// errors, and they pass down the path of the value at hand so that an error can be traced to its
// line. Reading stops at the first fault, so a caller never receives a half-filled result.
constexpr std::size_t kMaxIdBytes = 32;
constexpr std::size_t kMaxPasswordBytes = 64;
constexpr std::size_t kMaxCodeBytes = 20;  // as the program stores a service's code
constexpr std::size_t kMaxNameBytes = 40;
constexpr std::size_t kMaxEntries = 99;  // two full-width digits number a list
constexpr int kMaxNumber = 9999;         // four columns of a title list

// Ties a word of the data file to its enum value. Choice searches a table of these from the front,
// and Listed prints the names in table order, so the order here is the order an error message
// shows.
template <typename T>
struct NamedValue {
  std::string_view name;
  T value;
};
constexpr std::array kRefusalNames = {
    NamedValue<Refusal>{"none", Refusal::kNone},
    NamedValue<Refusal>{"wrongPassword", Refusal::kWrongPassword},
    NamedValue<Refusal>{"maintenance", Refusal::kMaintenance},
    NamedValue<Refusal>{"doubleLogin", Refusal::kDoubleLogin},
    NamedValue<Refusal>{"congestion", Refusal::kCongestion},
    NamedValue<Refusal>{"logonFailure", Refusal::kLogonFailure},
};
constexpr std::array kServiceKindNames = {
    NamedValue<ServiceKind>{"sig", ServiceKind::kSig},
    NamedValue<ServiceKind>{"vap", ServiceKind::kVap},
    NamedValue<ServiceKind>{"cug", ServiceKind::kCug},
    NamedValue<ServiceKind>{"bbs", ServiceKind::kBbs},
    NamedValue<ServiceKind>{"circle", ServiceKind::kCircle},
    NamedValue<ServiceKind>{"club", ServiceKind::kClub},
};
constexpr std::array kCornerKindNames = {
    NamedValue<CornerKind>{"forum", CornerKind::kForum},
    NamedValue<CornerKind>{"conference", CornerKind::kConference},
    NamedValue<CornerKind>{"osl", CornerKind::kOsl},
    NamedValue<CornerKind>{"library", CornerKind::kLibrary},
    NamedValue<CornerKind>{"olt", CornerKind::kOlt},
};
// There is no entry for kNone: a plan without a transfer fault is written by leaving out
// "transfer", whereas a refusal can be given as "none".
constexpr std::array kTransferFaultNames = {
    NamedValue<TransferFault>{"loseBlock", TransferFault::kLoseBlock},
    NamedValue<TransferFault>{"repeatBlock", TransferFault::kRepeatBlock},
    NamedValue<TransferFault>{"corruptBlock", TransferFault::kCorruptBlock},
    NamedValue<TransferFault>{"corruptControl", TransferFault::kCorruptControl},
    NamedValue<TransferFault>{"noiseBeforeBlock", TransferFault::kNoiseBeforeBlock},
    NamedValue<TransferFault>{"lateChecksum", TransferFault::kLateChecksum},
    NamedValue<TransferFault>{"silence", TransferFault::kSilence},
    NamedValue<TransferFault>{"dropLine", TransferFault::kDropLine},
    NamedValue<TransferFault>{"escapingName", TransferFault::kEscapingName},
    NamedValue<TransferFault>{"wrongSize", TransferFault::kWrongSize},
    NamedValue<TransferFault>{"stall", TransferFault::kStall},
    NamedValue<TransferFault>{"cancel", TransferFault::kCancel},
    NamedValue<TransferFault>{"eotNoise", TransferFault::kEotNoise},
    NamedValue<TransferFault>{"canNoise", TransferFault::kCanNoise},
    NamedValue<TransferFault>{"loseVenq", TransferFault::kLoseVenq},
    NamedValue<TransferFault>{"loseVrpos", TransferFault::kLoseVrpos},
    NamedValue<TransferFault>{"loseFinalAck", TransferFault::kLoseFinalAck},
};

// A value as the file gives it, cut short for a message.
std::string Shown(const json& value) {
  // Keeps a large array or object given by mistake from flooding the message: a dump of 50 bytes
  // shows its first 40 and then "...". A string is dumped with its quotes, so they count too.
  constexpr std::size_t kMaxShown = 40;
  std::string text = value.dump();
  if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
  return text;
}

// "a, b, c" of the names, for the message that lists the choices.
template <typename Names, typename Name>
std::string Listed(const Names& entries, Name name) {
  std::string names;
  // The separator goes in front of each name but the first. The name callback turns an entry into
  // its text, which lets the plain array of fault points and the NamedValue tables share this
  // function.
  for (const auto& entry : entries) names += (names.empty() ? "" : ", ") + std::string(name(entry));
  return names;
}

// Reads values out of the parsed document; every fault ends the reading
// with a DataFileError naming the file, the line and the path.
class SchemaReader {
 public:
  // Keeps a view and a reference, not copies, so the file name and the lines must outlive the
  // reader.
  SchemaReader(std::string_view fileName, const JsonLines& lines) : fileName_(fileName), lines_(lines) {}

  // Being noreturn, this may end a function that returns a value, as in Text and Choice. The root
  // has the empty path, which is shown as "/". An error reads like "data.json:12: /users: expected
  // an array".
  [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
    std::ostringstream message;
    message << fileName_ << ':' << lines_.LineOf(path) << ": " << (path.empty() ? "/" : path) << ": "
            << problem;
    throw DataFileError(message.str());
  }

  // value must be an object whose keys are all among known.
  void Object(const json& value, const std::string& path,
              std::initializer_list<std::string_view> known) const {
    // Checks which keys are there, not which are missing; Member does that for the required ones.
    // An unknown key is an error so that a misspelled optional key doesn't quietly leave its
    // default in place.
    if (!value.is_object()) Fail(path, "expected an object");
    for (const auto& [key, member] : value.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        Fail(PointerTo(path, key), "unknown key \"" + key + "\"");
      }
    }
  }

  // A missing key has no place in the file, so the error points at the object that should hold it.
  // The reference returned leads into the parsed document and is valid as long as that is.
  [[nodiscard]] const json& Member(const json& object, const std::string& path, const char* key) const {
    if (!object.contains(key)) Fail(path, std::string("missing \"") + key + "\"");
    return object.at(key);
  }

  [[nodiscard]] const json& Array(const json& value, const std::string& path) const {
    if (!value.is_array()) Fail(path, "expected an array");
    return value;
  }

  // Every element of an array, each read by read(element, its path).
  template <typename Read>
  [[nodiscard]] auto Each(const json& value, const std::string& path, Read read,
                          std::size_t maxSize = std::numeric_limits<std::size_t>::max()) const {
    // The element type follows from what read returns, so the same function builds lists of texts,
    // mails, rooms or services.
    std::vector<std::invoke_result_t<Read, const json&, const std::string&>> items;
    const json& array = Array(value, path);
    // The size is checked before an element is read, so an overlong list is reported as such even
    // if its elements have faults as well.
    if (array.size() > maxSize) Fail(path, "more than " + std::to_string(maxSize) + " entries");
    for (std::size_t i = 0; i < array.size(); ++i) items.push_back(read(array[i], PointerTo(path, i)));
    return items;
  }

  // A text of the file as the host sends it.
  [[nodiscard]] std::string Text(const json& value, const std::string& path) const {
    if (!value.is_string()) Fail(path, "expected a string");
    // A logic_error from the conversion carries neither file nor line, so it is turned into an
    // error at this path. An empty string is accepted; callers that need more check for
    // themselves.
    try {
      return Sjis(value.get<std::string>());
    } catch (const std::logic_error&) {
      Fail(path, "text not representable in Shift-JIS");
    }
  }

  // Printable ASCII of at most maxBytes, as IDs and passwords are typed.
  [[nodiscard]] std::string Ascii(const json& value, const std::string& path, std::size_t maxBytes,
                                  bool allowEmpty) const {
    if (!value.is_string()) Fail(path, "expected a string");
    std::string text = value.get<std::string>();
    if (text.empty() && !allowEmpty) Fail(path, "must not be empty");
    if (text.size() > maxBytes) Fail(path, "longer than " + std::to_string(maxBytes) + " bytes");
    for (const char c : text) {
      // Where char is signed, bytes from 0x80 up are negative and caught by the first test; where
      // it is unsigned, the second one catches them. Non-ASCII text is therefore refused on either
      // kind of platform, and so are blanks, control characters and DEL.
      if (c <= ' ' || c > '~') Fail(path, "only printable ASCII without blanks is allowed");
    }
    return text;
  }

  [[nodiscard]] int Integer(const json& value, const std::string& path, int min, int max) const {
    // A number written with a fraction, such as 3.0, is a float to the parser and is refused even
    // when its value is whole.
    if (!value.is_number_integer()) Fail(path, "expected an integer");
    // The range is tested on 64 bits before narrowing: 4294967297 cut to an int would be 1 and
    // slip through. An unsigned value too large for 64 signed bits turns negative here, and since
    // no caller passes a min below 0 it is refused too.
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max) {
      Fail(path, "out of range " + std::to_string(min) + ".." + std::to_string(max));
    }
    return static_cast<int>(number);
  }

  [[nodiscard]] bool Boolean(const json& value, const std::string& path) const {
    if (!value.is_boolean()) Fail(path, "expected true or false");
    return value.get<bool>();
  }

  // A name the host shows of a service or a room: Shift-JIS of at most kMaxNameBytes.
  [[nodiscard]] std::string Name(const json& value, const std::string& path) const {
    // The length is measured after the conversion, in the bytes the host sends: 20 full-width
    // characters of two bytes each just fit into 40. An empty name passes here; ReadEntries
    // refuses it where a name is required.
    std::string name = Text(value, path);
    if (name.size() > kMaxNameBytes) Fail(path, "longer than " + std::to_string(kMaxNameBytes) + " bytes");
    return name;
  }

  [[nodiscard]] std::string Point(const json& value, const std::string& path) const {
    // The type is tested first because get would throw the JSON library's own exception for a
    // number or an object, without file and line.
    if (!value.is_string() || !IsFaultPoint(value.get<std::string>())) {
      Fail(path, "unknown fault point " + Shown(value) + "; expected one of " +
                     Listed(kFaultPoints, [](std::string_view name) { return name; }));
    }
    return value.get<std::string>();
  }

  // One of the names of table; what names the value in a message.
  template <typename T, std::size_t N>
  [[nodiscard]] T Choice(const json& value, const std::string& path,
                         const std::array<NamedValue<T>, N>& table, const char* what) const {
    // Names match exactly, capitals included. A value that isn't a string matches no entry and
    // ends in the same error as an unknown name, which lists the choices.
    for (const NamedValue<T>& entry : table) {
      if (value.is_string() && value.get<std::string>() == entry.name) return entry.value;
    }
    Fail(path, std::string("unknown ") + what + " " + Shown(value) + "; expected one of " +
                   Listed(table, [](const NamedValue<T>& entry) { return entry.name; }));
  }

  // An array of texts.
  [[nodiscard]] std::vector<std::string> Texts(const json& value, const std::string& path) const {
    return Each(value, path, [this](const json& text, const std::string& at) { return Text(text, at); });
  }

 private:
  std::string_view fileName_;
  const JsonLines& lines_;
};

// A user's faults may say on how many of its calls they play.
FaultPlan ReadFaults(const SchemaReader& reader, const json& value, const std::string& path, bool user) {
  // Each key is optional, and one left out keeps the default of FaultPlan, which stands for no
  // such fault. The contains tests are required, since operator[] on a const json must not be used
  // with a key that is absent.
  reader.Object(value, path,
                {"dropAt", "dropAfterLines", "silentAt", "silentAfterLines", "splitPrompts",
                 "paceBytesPerSecond", "transfer", "calls"});
  constexpr int kMaxLines = 1000000;
  FaultPlan plan;
  if (value.contains("calls")) {
    // Object above accepts "calls" for both kinds of plan, so the host's own plan has to refuse it
    // here; the wording is the same as for other unknown keys.
    if (!user) reader.Fail(PointerTo(path, "calls"), "unknown key \"calls\"");
    // The least value is 1 because 0 in the plan means that it plays on every call, which the file
    // says by leaving the key out.
    plan.calls = reader.Integer(value["calls"], PointerTo(path, "calls"), 1, kMaxLines);
  }
  if (value.contains("dropAt")) plan.dropAt = reader.Point(value["dropAt"], PointerTo(path, "dropAt"));
  if (value.contains("dropAfterLines")) {
    // A count of 0 would mean no fault at all, so the file cannot give it; the same holds for
    // "silentAfterLines".
    plan.dropAfterLines =
        reader.Integer(value["dropAfterLines"], PointerTo(path, "dropAfterLines"), 1, kMaxLines);
  }
  if (value.contains("silentAt"))
    plan.silentAt = reader.Point(value["silentAt"], PointerTo(path, "silentAt"));
  if (value.contains("silentAfterLines")) {
    plan.silentAfterLines =
        reader.Integer(value["silentAfterLines"], PointerTo(path, "silentAfterLines"), 1, kMaxLines);
  }
  if (value.contains("splitPrompts")) {
    const std::string splitPath = PointerTo(path, "splitPrompts");
    const json& split = value["splitPrompts"];
    reader.Object(split, splitPath, {"pieces", "gapMs"});
    // "pieces" is required once "splitPrompts" is given, and a prompt isn't split with fewer than
    // 2. The gap may be left out and is then 0, so the pieces follow each other without a pause.
    plan.promptPieces =
        reader.Integer(reader.Member(split, splitPath, "pieces"), PointerTo(splitPath, "pieces"), 2, 64);
    if (split.contains("gapMs")) {
      // The file gives milliseconds and the plan keeps microseconds: 250 becomes 250000. The
      // constant is 64 bits wide, so the product is too.
      plan.pieceGap =
          kMicrosPerMilli * reader.Integer(split["gapMs"], PointerTo(splitPath, "gapMs"), 0, 600000);
    }
  }
  if (value.contains("paceBytesPerSecond")) {
    plan.bytesPerSecond =
        reader.Integer(value["paceBytesPerSecond"], PointerTo(path, "paceBytesPerSecond"), 1, 1000000);
  }
  if (value.contains("transfer")) {
    const std::string transferPath = PointerTo(path, "transfer");
    const json& transfer = value["transfer"];
    reader.Object(transfer, transferPath, {"fault", "block"});
    // The fault must be named, but the block may be left out, in which case kDefaultFaultBlock
    // stays in the plan.
    plan.transferFault =
        reader.Choice(reader.Member(transfer, transferPath, "fault"), PointerTo(transferPath, "fault"),
                      kTransferFaultNames, "transfer fault");
    if (transfer.contains("block")) {
      plan.transferFaultBlock =
          reader.Integer(transfer["block"], PointerTo(transferPath, "block"), 1, kMaxLines);
    }
  }
  return plan;
}

// Settings the file leaves out keep the defaults of HostSettings, 22 lines and 100 messages, so an
// empty "host" object has the same effect as none.
HostSettings ReadHost(const SchemaReader& reader, const json& value, const std::string& path) {
  reader.Object(value, path, {"pageLines", "bodyBatch", "faults"});
  HostSettings settings;
  if (value.contains("pageLines")) {
    settings.pageLines = reader.Integer(value["pageLines"], PointerTo(path, "pageLines"), 2, 1000);
  }
  if (value.contains("bodyBatch")) {
    settings.bodyBatch = reader.Integer(value["bodyBatch"], PointerTo(path, "bodyBatch"), 1, kMaxNumber);
  }
  if (value.contains("faults"))
    settings.faults = ReadFaults(reader, value["faults"], PointerTo(path, "faults"), false);
  return settings;
}

// A file offered for download (the LIB library's, a library entry's part, a mail's attachment):
// its text lines (ended CR LF) or so many bytes of a pattern.
DownloadFile ReadDownloadFile(const SchemaReader& reader, const json& value, const std::string& path) {
  constexpr int kMaxPatternBytes = 16 * 1024 * 1024;
  constexpr std::size_t kMaxFileNameBytes = 12;  // as a VFILE carries it
  reader.Object(value, path, {"name", "lines", "patternBytes"});
  DownloadFile file;
  // The name has to fit a VFILE and is limited to printable ASCII without blanks, so its length in
  // characters is its length in bytes.
  file.name =
      reader.Ascii(reader.Member(value, path, "name"), PointerTo(path, "name"), kMaxFileNameBytes, false);
  if (value.contains("lines")) {
    // The last line gets its CR LF as well: the lines "a" and "b" make 6 bytes. The text is
    // already Shift-JIS here, so the file's size is counted in that encoding.
    for (const std::string& line : reader.Texts(value["lines"], PointerTo(path, "lines")))
      file.bytes += line + "\r\n";
  }
  // Both keys may be given, in which case the pattern follows the text; with neither the file is
  // empty.
  if (value.contains("patternBytes")) {
    const int size =
        reader.Integer(value["patternBytes"], PointerTo(path, "patternBytes"), 0, kMaxPatternBytes);
    // The pattern depends on nothing but the position, so a test can work out any byte itself. The
    // i / 251 term keeps it from repeating every 256 bytes: byte 0 is 0, byte 1 is 7, and byte 256
    // is (1792 + 1) & 0xFF = 1 instead of 0. At the largest size the sum still fits an int.
    for (int i = 0; i < size; ++i) file.bytes += static_cast<char>((i * 7 + i / 251) & 0xFF);
  }
  return file;
}

constexpr std::array kMailMarkNames = {
    NamedValue<MailMark>{"unread", MailMark::kUnread},
    NamedValue<MailMark>{"forwarded", MailMark::kForwarded},
    NamedValue<MailMark>{"read", MailMark::kRead},
};

// "95/03/20" or "09:15:30": two digits, the separator, two digits, the
// separator, two digits, as the mail's "#" line carries them.
std::string Stamp(const SchemaReader& reader, const json& value, const std::string& path, char separator) {
  std::string text = reader.Text(value, path);
  // The length is tested first, as the accesses at 2 and 5 rely on it. Digits and both separators
  // are single bytes in Shift-JIS, so bytes and characters agree for a well-formed stamp.
  const bool shaped = text.size() == 8 && text[2] == separator && text[5] == separator &&
                      std::all_of(text.begin(), text.end(),
                                  [separator](char c) { return c == separator || (c >= '0' && c <= '9'); });
  if (!shaped) reader.Fail(path, std::string("expected nn") + separator + "nn" + separator + "nn");
  return text;
}

// Sender, date, time and title are required. The sender's name, the text, the mark and the
// attachment may be left out and then stay as Mail sets them up.
Mail ReadMail(const SchemaReader& reader, const json& value, const std::string& path) {
  reader.Object(value, path, {"mark", "from", "fromName", "date", "time", "title", "text", "attachment"});
  Mail mail;
  if (value.contains("mark"))
    mail.mark = reader.Choice(value["mark"], PointerTo(path, "mark"), kMailMarkNames, "mark");
  mail.senderId =
      reader.Ascii(reader.Member(value, path, "from"), PointerTo(path, "from"), kMaxIdBytes, false);
  if (value.contains("fromName"))
    mail.senderName = reader.Name(value["fromName"], PointerTo(path, "fromName"));
  mail.date = Stamp(reader, reader.Member(value, path, "date"), PointerTo(path, "date"), '/');
  mail.time = Stamp(reader, reader.Member(value, path, "time"), PointerTo(path, "time"), ':');
  mail.title = reader.Name(reader.Member(value, path, "title"), PointerTo(path, "title"));
  if (value.contains("text")) mail.body = reader.Texts(value["text"], PointerTo(path, "text"));
  if (value.contains("attachment"))
    mail.attachment = ReadDownloadFile(reader, value["attachment"], PointerTo(path, "attachment"));
  return mail;
}

// Only the ID and the password are required; the rest keeps the defaults of UserRecord, which let
// the user in.
UserRecord ReadUser(const SchemaReader& reader, const json& value, const std::string& path) {
  reader.Object(value, path, {"id", "password", "refusal", "faults", "name", "mails", "profile"});
  UserRecord user;
  user.id = reader.Ascii(reader.Member(value, path, "id"), PointerTo(path, "id"), kMaxIdBytes, false);
  // The key must be present, but unlike an ID the password may be the empty string.
  user.password = reader.Ascii(reader.Member(value, path, "password"), PointerTo(path, "password"),
                               kMaxPasswordBytes, true);
  if (value.contains("refusal"))
    user.refusal = reader.Choice(value["refusal"], PointerTo(path, "refusal"), kRefusalNames, "refusal");
  if (value.contains("faults"))
    user.faults = ReadFaults(reader, value["faults"], PointerTo(path, "faults"), true);
  if (value.contains("name")) user.name = reader.Name(value["name"], PointerTo(path, "name"));
  if (value.contains("mails")) {
    // The box is held to the mail store's own limit, so a data file cannot start a user with more
    // mails than kMaxMails. The order of the file is kept, and UserRecord expects the newest
    // first.
    user.mailbox = reader.Each(
        value["mails"], PointerTo(path, "mails"),
        [&](const json& mail, const std::string& at) { return ReadMail(reader, mail, at); },
        MailStore::kMaxMails);
  }
  if (value.contains("profile")) user.profile = reader.Texts(value["profile"], PointerTo(path, "profile"));
  return user;
}

NewsItem ReadNewsItem(const SchemaReader& reader, const json& value, const std::string& path) {
  reader.Object(value, path, {"date", "title", "body"});
  NewsItem item;
  // The date of a news item is free text and not held to the shape that Stamp asks of a mail.
  item.date = reader.Text(reader.Member(value, path, "date"), PointerTo(path, "date"));
  item.title = reader.Text(reader.Member(value, path, "title"), PointerTo(path, "title"));
  if (value.contains("body")) item.body = reader.Texts(value["body"], PointerTo(path, "body"));
  return item;
}

// Numbered things of a room (messages, files) must rise.
template <typename T>
void CheckRising(const SchemaReader& reader, const std::vector<T>& items, const std::string& path) {
  // Starting at 1 lets an empty list or a single item pass. Comparing neighbours is enough to rule
  // out duplicates anywhere in the list: 3, 7, 20 passes with its gaps, while 3, 7, 7 fails, and
  // the error points at the later item.
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (items[i].number <= items[i - 1].number) {
      reader.Fail(PointerTo(PointerTo(path, i), "number"), "numbers must rise (" +
                                                               std::to_string(items[i].number) + " after " +
                                                               std::to_string(items[i - 1].number) + ")");
    }
  }
}

Message ReadMessage(const SchemaReader& reader, const json& value, const std::string& path) {
  reader.Object(value, path, {"number", "date", "author", "title", "body"});
  Message message;
  // The upper bound keeps the number within the four columns a title list has for it; CheckRising
  // compares it with its neighbours once the whole list is read.
  message.number =
      reader.Integer(reader.Member(value, path, "number"), PointerTo(path, "number"), 1, kMaxNumber);
  message.date = reader.Text(reader.Member(value, path, "date"), PointerTo(path, "date"));
  message.author =
      reader.Ascii(reader.Member(value, path, "author"), PointerTo(path, "author"), kMaxIdBytes, false);
  message.title = reader.Text(reader.Member(value, path, "title"), PointerTo(path, "title"));
  if (value.contains("body")) message.body = reader.Texts(value["body"], PointerTo(path, "body"));
  return message;
}

LibraryFile ReadFile(const SchemaReader& reader, const json& value, const std::string& path) {
  reader.Object(value, path, {"number", "sheets", "title", "parts"});
  LibraryFile file;
  file.number =
      reader.Integer(reader.Member(value, path, "number"), PointerTo(path, "number"), 1, kMaxNumber);
  // Unlike the number, the sheets may be 0.
  file.sheets =
      reader.Integer(reader.Member(value, path, "sheets"), PointerTo(path, "sheets"), 0, kMaxNumber);
  file.title = reader.Text(reader.Member(value, path, "title"), PointerTo(path, "title"));
  if (value.contains("parts")) {
    constexpr std::size_t kMaxParts = 9;  // one full-width digit numbers a part
    // Parts are numbered by their position, so they carry no number of their own and need no check
    // for rising ones.
    file.parts = reader.Each(
        value["parts"], PointerTo(path, "parts"),
        [&](const json& part, const std::string& at) { return ReadDownloadFile(reader, part, at); },
        kMaxParts);
  }
  return file;
}

std::vector<LibraryFile> ReadFiles(const SchemaReader& reader, const json& value, const std::string& path) {
  // Serves the rooms of a library corner and a club's library alike. The order is checked after
  // the elements, so a faulty file is reported before a wrong sequence.
  std::vector<LibraryFile> files = reader.Each(
      value, path, [&](const json& file, const std::string& at) { return ReadFile(reader, file, at); });
  CheckRising(reader, files, path);
  return files;
}

// What the rooms of a list hold, and whether the list may have levels.
struct RoomRules {
  bool files = false;  // library files instead of messages
  // Whether an entry may be a level, that is, hold "rooms" instead of messages or files.
  bool levels = false;
};

// Declared ahead because ReadRoom and ReadEntries call each other.
std::vector<Room> ReadEntries(const SchemaReader& reader, const json& value, const std::string& path,
                              RoomRules rules);

Room ReadRoom(const SchemaReader& reader, const json& value, const std::string& path, RoomRules rules) {
  // The known keys depend on the rules, so "messages" in a library or "rooms" inside a level is
  // refused as an unknown key. The tests below can therefore look for each key without asking for
  // the rules again.
  if (rules.levels) {
    reader.Object(value, path, {"name", "bookmark", rules.files ? "files" : "messages", "rooms"});
  } else {
    reader.Object(value, path, {"name", "bookmark", rules.files ? "files" : "messages"});
  }
  Room room;
  // The name is optional at this point because a board is read here too and need not have one;
  // ReadEntries insists on it for the rooms of a list.
  if (value.contains("name")) room.name = reader.Name(value["name"], PointerTo(path, "name"));
  if (value.contains("bookmark"))
    room.bookmark = reader.Boolean(value["bookmark"], PointerTo(path, "bookmark"));
  if (value.contains("messages")) {
    const std::string messagesPath = PointerTo(path, "messages");
    room.messages = reader.Each(
        value["messages"], messagesPath,
        [&](const json& message, const std::string& at) { return ReadMessage(reader, message, at); });
    CheckRising(reader, room.messages, messagesPath);
  }
  if (value.contains("files")) room.files = ReadFiles(reader, value["files"], PointerTo(path, "files"));
  if (value.contains("rooms")) {
    const std::string roomsPath = PointerTo(path, "rooms");
    // A level that also had messages, files or a bookmark would be two things at once, so the mix
    // is refused.
    if (value.contains("messages") || value.contains("files") || value.contains("bookmark")) {
      reader.Fail(roomsPath, "a level holds rooms only");
    }
    // Passing false for levels ends the recursion: the rooms of a level cannot be levels
    // themselves. What they hold, files or messages, is handed down unchanged.
    room.rooms = ReadEntries(reader, value["rooms"], roomsPath, RoomRules{rules.files, false});
    // With no rooms in it, the result could not be told from a plain room that has no "rooms" key.
    if (room.rooms.empty()) reader.Fail(roomsPath, "a level needs at least one room");
  }
  return room;
}

std::vector<Room> ReadEntries(const SchemaReader& reader, const json& value, const std::string& path,
                              RoomRules rules) {
  return reader.Each(
      value, path,
      [&](const json& entry, const std::string& at) {
        Room room = ReadRoom(reader, entry, at, rules);
        // A name left out and a name given as "" both arrive here as an empty string and are
        // reported alike.
        if (room.name.empty()) reader.Fail(at, "missing \"name\"");
        return room;
      },
      kMaxEntries);
}

// An OLT corner may have a board and the other kinds must have entries; a key that belongs to the
// other sort is an error, not ignored.
Corner ReadCorner(const SchemaReader& reader, const json& value, const std::string& path) {
  reader.Object(value, path, {"kind", "entries", "board"});
  Corner corner;
  corner.kind = reader.Choice(reader.Member(value, path, "kind"), PointerTo(path, "kind"), kCornerKindNames,
                              "sub-service");
  if (corner.kind == CornerKind::kOlt) {
    if (value.contains("entries"))
      reader.Fail(PointerTo(path, "entries"), "the OLT plaza has a board, no entries");
    if (value.contains("board")) {
      // The default rules mean messages and no levels, so this board is a single room.
      corner.board = ReadRoom(reader, value["board"], PointerTo(path, "board"), RoomRules{});
    }
    return corner;
  }
  if (value.contains("board")) reader.Fail(PointerTo(path, "board"), "only the OLT plaza has a board");
  // A library corner holds files, the others hold messages, and either may have one tier of
  // levels.
  const RoomRules rules{corner.kind == CornerKind::kLibrary, true};
  corner.entries =
      ReadEntries(reader, reader.Member(value, path, "entries"), PointerTo(path, "entries"), rules);
  return corner;
}

Service ReadService(const SchemaReader& reader, const json& value, const std::string& path) {
  reader.Object(value, path,
                {"kind", "code", "title", "password", "entryText", "corners", "mfForum", "board", "library",
                 "organizerMenu"});
  Service service;
  service.kind =
      reader.Choice(reader.Member(value, path, "kind"), PointerTo(path, "kind"), kServiceKindNames, "kind");
  const std::string codePath = PointerTo(path, "code");
  // The code is put in capitals before it is compared with anything, since callers' lines are
  // handled in capitals too. The check for reserved words and the search for duplicates both work
  // on this form, so "abc" and "ABC" count as the same code.
  service.code = UpperAscii(reader.Ascii(reader.Member(value, path, "code"), codePath, kMaxCodeBytes, false));
  if (IsReservedCode(service.code))
    reader.Fail(codePath, "\"" + service.code + "\" is a command of the host");
  service.title = reader.Name(reader.Member(value, path, "title"), PointerTo(path, "title"));
  if (value.contains("password")) {
    // An empty password is refused here, unlike a user's; a service without one leaves the key
    // out.
    service.password = reader.Ascii(value["password"], PointerTo(path, "password"), kMaxPasswordBytes, false);
  }
  if (value.contains("entryText"))
    service.entryText = reader.Texts(value["entryText"], PointerTo(path, "entryText"));

  // Splits the kinds in two: these three are made of corners, while BBSs, circles and clubs have a
  // board.
  const bool rooms = service.kind == ServiceKind::kSig || service.kind == ServiceKind::kVap ||
                     service.kind == ServiceKind::kCug;
  // Keys that belong to other kinds are refused rather than ignored.
  const auto only = [&](const char* key, bool allowed, const char* kinds) {
    // A key that is absent passes whatever the kind, so this forbids keys but never demands one.
    if (value.contains(key) && !allowed)
      reader.Fail(PointerTo(path, key), std::string("only ") + kinds + " have this");
  };
  only("corners", rooms, "SIGs, VAPs and CUGs");
  only("mfForum", service.kind == ServiceKind::kCug, "CUGs");
  only("board", !rooms, "BBSs, circles and clubs");
  only("library", service.kind == ServiceKind::kClub, "clubs");
  only("organizerMenu", service.kind == ServiceKind::kCircle, "circles");

  if (value.contains("corners")) {
    service.corners = reader.Each(
        value["corners"], PointerTo(path, "corners"),
        [&](const json& corner, const std::string& at) { return ReadCorner(reader, corner, at); },
        kMaxEntries);
  }
  if (value.contains("mfForum"))
    service.mfForum = reader.Boolean(value["mfForum"], PointerTo(path, "mfForum"));
  // Has to come after the corners are read. Leaving "corners" out gives a size of 0 and fails as
  // well, and front is reached only when there is exactly one corner.
  if (service.mfForum &&
      (service.corners.size() != 1 || service.corners.front().kind != CornerKind::kForum)) {
    reader.Fail(PointerTo(path, "mfForum"), "the MF variant has a forum and nothing else");
  }
  if (value.contains("board"))
    service.board = ReadRoom(reader, value["board"], PointerTo(path, "board"), RoomRules{});
  // A club's library is a bare list of files, without the rooms and levels of a library corner.
  if (value.contains("library"))
    service.library = ReadFiles(reader, value["library"], PointerTo(path, "library"));
  if (value.contains("organizerMenu")) {
    service.organizerMenu = reader.Boolean(value["organizerMenu"], PointerTo(path, "organizerMenu"));
  }
  return service;
}

HostData ReadDocument(const SchemaReader& reader, const json& root) {
  // The root's path is the empty string, which the paths of the sections build on.
  reader.Object(root, "", {"host", "users", "news", "services", "billing", "downloads"});
  HostData data;
  if (root.contains("host")) data.host = ReadHost(reader, root["host"], "/host");
  // The users are the one section that must be present, though the array may be empty; a section
  // left out keeps the defaults of HostData.
  const json& users = reader.Array(reader.Member(root, "", "users"), "/users");
  // Not read through Each, because every user is checked against those already stored. The search
  // comes before push_back, or a user would find its own record.
  for (std::size_t i = 0; i < users.size(); ++i) {
    const std::string path = PointerTo("/users", i);
    UserRecord user = ReadUser(reader, users[i], path);
    // FindUser ignores case, so "taro" after "TARO" is a duplicate; the first of the two could
    // otherwise hide the second at log-in. The error points at the later one.
    if (data.FindUser(user.id) != nullptr) {
      reader.Fail(PointerTo(path, "id"), "the ID \"" + user.id + "\" is given twice");
    }
    data.users.push_back(std::move(user));
  }
  if (root.contains("news")) {
    data.news = reader.Each(root["news"], "/news", [&](const json& item, const std::string& at) {
      return ReadNewsItem(reader, item, at);
    });
  }
  if (root.contains("services")) {
    const json& services = reader.Array(root["services"], "/services");
    // As with the users, a service must be compared with the ones before it, so the list is filled
    // one by one.
    for (std::size_t i = 0; i < services.size(); ++i) {
      const std::string path = PointerTo("/services", i);
      Service service = ReadService(reader, services[i], path);
      if (FindService(data.services, service.code) != nullptr) {
        reader.Fail(PointerTo(path, "code"), "the code \"" + service.code + "\" is given twice");
      }
      data.services.push_back(std::move(service));
    }
  }
  if (root.contains("billing")) data.billing = reader.Texts(root["billing"], "/billing");
  if (root.contains("downloads")) {
    // Unlike the parts of a library file, the number of these files has no limit here.
    data.downloads = reader.Each(
        root["downloads"], "/downloads",
        [&](const json& file, const std::string& at) { return ReadDownloadFile(reader, file, at); });
  }
  return data;
}

// Where and why the parser gave up. json::parse throws some faults of the
// text (a number too large for a double) without their position; a SAX
// pass over the same text reports every one with it.
class FirstFault final : public nlohmann::json_sax<json> {
 public:
  // This and the handlers below return true to keep the parser going; the values are of no
  // interest, only the place where it stops.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // The parser calls this for a fault of syntax and for a number out of range alike. Returning
  // false ends the pass, so the first fault is the one kept.
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    byte = position;
    what = error.what();
    return false;
  }

  std::size_t byte = 0;  // counts from 1: the byte at which reading stopped
  std::string what;
};

// The message without nlohmann's "[json.exception.KIND.N] " and "parse
// error at line L, column C: " prefixes.
std::string Problem(const std::string& what) {
  std::string problem = what;
  // Takes off the bracketed kind only when the message starts with one, so a "] " quoted from the
  // text further on cannot cut off part of the problem.
  if (const std::size_t kind = problem.find("] "); problem.starts_with('[') && kind != std::string::npos)
    problem.erase(0, kind + 2);
  const std::size_t at = problem.find("column ");
  // The search starts at "column " so that it finds the colon that closes the position. A message
  // without a position, such as "number overflow parsing '1e999'", is returned whole.
  const std::size_t colon = at == std::string::npos ? std::string::npos : problem.find(": ", at);
  return colon == std::string::npos ? problem : problem.substr(colon + 2);
}

// "file:line:column: problem" for a text the parser refuses.
std::string ParseFailure(std::string_view text, std::string_view fileName, const json::exception& thrown) {
  FirstFault fault;
  json::sax_parse(text, &fault);
  const std::string& what = fault.what.empty() ? std::string(thrown.what()) : fault.what;
  // Turns the position, which counts from 1, into an offset from 0. It is held to the text's
  // length because a fault at the end of the text may lie past its last byte, and substr throws
  // for a start beyond the end.
  const std::size_t offset = std::min<std::size_t>(fault.byte > 0 ? fault.byte - 1 : 0, text.size());
  const std::string_view before = text.substr(0, offset);
  const std::size_t lastNewline = before.rfind('\n');
  // Counts bytes from the last newline, starting at 1. For "{", a newline and then "  x}", the
  // fault at byte 5 gives offset 4; the newline is at 1, so the column is 4 - 2 + 1 = 3 and the
  // line is 2. A character of several UTF-8 bytes counts as several columns.
  const std::size_t column = offset - (lastNewline == std::string_view::npos ? 0 : lastNewline + 1) + 1;
  std::ostringstream message;
  message << fileName << ':' << std::count(before.begin(), before.end(), '\n') + 1 << ':' << column << ": "
          << Problem(what);
  return message.str();
}

}  // namespace

HostData ParseHostData(std::string_view text, std::string_view fileName) {
  json root;
  try {
    // Nothing but the parsing stands in this try block, so the errors of ReadDocument pass through
    // as they are, already complete with line and path.
    root = json::parse(text);
  } catch (const json::exception& error) {
    throw DataFileError(ParseFailure(text, fileName, error));
  }
  // Made once the text is known to parse. The reader only refers to it, so it has to stay alive
  // until ReadDocument returns.
  const JsonLines lines(text);
  return ReadDocument(SchemaReader(fileName, lines), root);
}

HostData LoadHostData(const std::string& path) {
  // Binary mode leaves line ends untouched, so the positions in an error message fit the bytes on
  // the disk.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw DataFileError(path + ": cannot open: " + std::strerror(errno));
  std::ostringstream text;
  // An empty file sets the fail bit of text, not of file, so it passes the check below and is then
  // refused by the parser as a syntax fault.
  text << file.rdbuf();
  if (file.bad()) throw DataFileError(path + ": cannot read: " + std::strerror(errno));
  return ParseHostData(text.str(), path);
}

}  // namespace rumo::host
