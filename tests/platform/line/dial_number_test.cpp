// Dial strings and the phonebook of the built-in modem.
#include "platform/line/dial_number.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace rumo {
namespace {

TEST(DialedNumber, ModifiersAndPrefixesComeOff) {
  struct Case {
    const char* dialString;  // the text after D
    const char* number;
  };
  const auto cases = std::to_array<Case>({
      {"T127.0.0.1:2323", "127.0.0.1:2323"},
      {"P127.0.0.1:2323", "127.0.0.1:2323"},
      {"T0W,127.0.0.1:2323", "127.0.0.1:2323"},  // outside-line prefixes
      {"T0,host.example:23", "host.example:23"},
      {"T#W,host.example:23", "host.example:23"},
      {"P#,host.example:23", "host.example:23"},
      {"T9,,W,www.example:23", "www.example:23"},  // pauses, and a host with a W in it
      {" T 0W, host:23 ", "host:23"},              // blanks around
      {"T[::1]:2323", "[::1]:2323"},
      {"Thost:23;", "host:23"},  // return-to-command modifier
      {"T0W,telnet:bbs.example:23", "telnet:bbs.example:23"},
      {"T0312345678", "0312345678"},
      {"T0W,03-1234-5678", "0312345678"},  // the outside line is not dialled at the far end
      {"P(03) 1234 5678", "0312345678"},
      {"T*70W#12", "*70#12"},
      {"", ""},
      {"T", ""},
  });
  for (const Case& c : cases) {
    EXPECT_EQ(DialedNumber(c.dialString), c.number) << '"' << c.dialString << '"';
  }
}

TEST(LookUpPhonebook, FindsANumberByItsDigits) {
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "phonebook_test.txt";
  {
    std::ofstream out(path);
    out << "# access points\n"
           "\n"
           "03-1234-5678   127.0.0.1:2323\n"
           "0455551111\thost.example:23\r\n"
           "0120-000-111 telnet:bbs.example:23\n"
           "0123 not-an-address\n"
           "lonely\n";
  }
  struct Case {
    const char* number;
    const char* address;  // empty: not found
  };
  const auto cases = std::to_array<Case>({
      {"0312345678", "127.0.0.1:2323"},
      {"03-1234-5678", "127.0.0.1:2323"},
      {"0455551111", "host.example:23"},  // tab and CR LF
      {"0120000111", "telnet:bbs.example:23"},
      {"0123", ""},  // listed without HOST:PORT
      {"0999", ""},
      {"", ""},
  });
  for (const Case& c : cases) {
    const std::optional<std::string> found = LookUpPhonebook(path.string(), c.number);
    EXPECT_EQ(found.value_or(""), c.address) << c.number;
  }
  EXPECT_FALSE(LookUpPhonebook((path.parent_path() / "missing.txt").string(), "0312345678"));
  std::filesystem::remove(path);
}

TEST(SplitCallAddress, ATelnetPrefixAsksForTelnet) {
  struct Case {
    const char* address;
    const char* hostPort;
    bool telnet;
  };
  const auto cases = std::to_array<Case>({
      {"telnet:bbs.example:23", "bbs.example:23", true},
      {"TELNET:[::1]:2323", "[::1]:2323", true},
      {"bbs.example:23", "bbs.example:23", false},
      {"telnetd.example:23", "telnetd.example:23", false},
      {"telnet:", "telnet:", false},  // nothing after it: no address at all
  });
  for (const Case& c : cases) {
    const CallAddress split = SplitCallAddress(c.address);
    EXPECT_EQ(split.hostPort, c.hostPort) << c.address;
    EXPECT_EQ(split.telnet, c.telnet) << c.address;
  }
}

}  // namespace
}  // namespace rumo
