// The telnet byte machine: data through unchanged, IAC IAC, the options
// answered (BINARY and SGA taken, the rest refused once, nothing answered
// that confirms the state), subnegotiations skipped, CR NUL and CR LF, each
// case also fed a byte at a time and decoded in place; and the encoding of
// the DTE's bytes.
#include "platform/line/telnet_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rumo {
namespace {

using namespace std::string_literals;

// kBinary is a zero byte, so sequences containing it are built from character lists or "s"
// literals; a plain C string would end at it.
constexpr char kIac = '\xFF';
constexpr char kWill = '\xFB';
constexpr char kWont = '\xFC';
constexpr char kDo = '\xFD';
constexpr char kDont = '\xFE';
constexpr char kSb = '\xFA';
constexpr char kSe = '\xF0';
constexpr char kBinary = '\x00';
constexpr char kSga = '\x03';
constexpr char kEcho = '\x01';
constexpr char kTtype = '\x18';

// The braces choose the initializer-list constructor, which gives exactly three characters, even
// when the option is 0.
std::string Cmd(char command, char option) { return {kIac, command, option}; }

struct Decoded {
  std::string data;
  std::string replies;
};

// Decodes the chunks in turn, each in place in a buffer of its own size.
Decoded DecodeChunks(TelnetCodec& codec, const std::vector<std::string>& chunks) {
  // The codec is the caller's and keeps its state from chunk to chunk, so a command may begin in
  // one chunk and end in the next. Replies from all chunks collect in one string.
  Decoded out;
  for (const std::string& chunk : chunks) {
    std::vector<std::uint8_t> buffer(chunk.begin(), chunk.end());
    // Input and output are the same buffer. That works because decoding only drops bytes: the
    // output never grows past the input already read.
    const std::size_t n = codec.Decode(buffer, buffer, out.replies);
    out.data.append(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
  }
  return out;
}

struct Case {
  const char* name;
  std::string in;
  std::string data;
  std::string replies;
};

TEST(TelnetCodec, DecodesTheHostsBytesWholeAndAByteAtATime) {
  const std::string sjis = "\x83\x65\x83\x58\x83\x67";  // テスト
  // The replies depend on the state so far. In the row that switches options off, WILL BINARY
  // gives DO and the first WONT gives DONT, but the last WONT finds the option already off and
  // gets nothing. A NUL is dropped only straight after a CR, and only until the host has switched
  // to binary.
  const std::vector<Case> cases = {
      {"data as it is", sjis + "\r\n\x01\x7F\x80", sjis + "\r\n\x01\x7F\x80", ""},
      {"IAC IAC is one 0xFF", "a" + std::string{kIac, kIac} + "b" + std::string{kIac, kIac, kIac, kIac},
       "a\xFF"
       "b\xFF\xFF",
       ""},
      {"WILL BINARY and SGA are taken", Cmd(kWill, kBinary) + Cmd(kWill, kSga), "",
       Cmd(kDo, kBinary) + Cmd(kDo, kSga)},
      {"DO BINARY and SGA are taken", Cmd(kDo, kBinary) + Cmd(kDo, kSga), "",
       Cmd(kWill, kBinary) + Cmd(kWill, kSga)},
      {"other options are refused once",
       Cmd(kWill, kEcho) + Cmd(kDo, kTtype) + Cmd(kWill, kEcho) + Cmd(kDo, kTtype), "",
       Cmd(kDont, kEcho) + Cmd(kWont, kTtype)},
      {"a request that confirms the state gets no answer",
       Cmd(kWill, kBinary) + Cmd(kWill, kBinary) + Cmd(kDo, kSga) + Cmd(kDo, kSga) + Cmd(kWont, kEcho) +
           Cmd(kDont, kTtype),
       "", Cmd(kDo, kBinary) + Cmd(kWill, kSga)},
      {"WONT and DONT switch a taken option off",
       Cmd(kWill, kBinary) + Cmd(kWont, kBinary) + Cmd(kDo, kSga) + Cmd(kDont, kSga) + Cmd(kWont, kBinary),
       "", Cmd(kDo, kBinary) + Cmd(kDont, kBinary) + Cmd(kWill, kSga) + Cmd(kWont, kSga)},
      {"a subnegotiation is skipped, IAC IAC in it too",
       "a" + std::string{kIac, kSb, kTtype, '\x01', kIac, kIac, 'x', kIac, kSe} + "b", "ab", ""},
      {"other commands carry nothing", "a" + std::string{kIac, '\xF1', kIac, '\xF9', kIac, '\xF6'} + "b",
       "ab", ""},
      {"CR NUL is a CR alone", "a\r\0b\r\nc\r"s + "\0"s, "a\rb\r\nc\r", ""},
      {"NUL after anything else is data", "\0a\0\xFF\xFF\0"s, "\0a\0\xFF\0"s, ""},
      {"a host that sends binary keeps CR NUL", Cmd(kWill, kBinary) + "\r\0\r\n"s, "\r\0\r\n"s,
       Cmd(kDo, kBinary)},
      {"data between commands", "x" + Cmd(kDo, kEcho) + "\xFF\xFF" + Cmd(kWill, kSga) + "y",
       "x\xFF"
       "y",
       Cmd(kWont, kEcho) + Cmd(kDo, kSga)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each run needs a fresh codec: options taken or refused are remembered, and a second run on
    // the same one would leave out replies.
    TelnetCodec whole;
    const Decoded all = DecodeChunks(whole, {c.in});
    EXPECT_EQ(all.data, c.data);
    EXPECT_EQ(all.replies, c.replies);

    TelnetCodec bytewise;
    std::vector<std::string> bytes;
    // One-byte chunks, NUL included, split each command and each CR NUL pair across Decode calls,
    // so the codec has to carry its place between them.
    for (const char b : c.in) bytes.emplace_back(1, b);
    const Decoded split = DecodeChunks(bytewise, bytes);
    EXPECT_EQ(split.data, c.data);
    EXPECT_EQ(split.replies, c.replies);
  }
}

TEST(TelnetCodec, EncodesTheDtesBytesForTheNegotiatedSide) {
  TelnetCodec codec;
  std::string wire;
  // Each CR gets a NUL after it, whatever follows: CR LF becomes CR NUL LF. The final CR and the
  // DTE's own NUL become CR NUL NUL, and a host that drops one NUL after a CR gets the original
  // two bytes back.
  codec.Encode("A\xFF\r\n\r\x00"s, wire);
  EXPECT_EQ(wire, "A\xFF\xFF\r\0\n\r\0\0"s) << "a network-text side: CR NUL";

  // The host's DO switches only the DTE's side to binary. The host's own side would need its WILL,
  // so HostSendsBinary stays false.
  DecodeChunks(codec, {Cmd(kDo, kBinary)});
  ASSERT_TRUE(codec.SendsBinary());
  EXPECT_FALSE(codec.HostSendsBinary());
  wire.clear();
  codec.Encode("A\xFF\r\n"s, wire);
  EXPECT_EQ(wire, "A\xFF\xFF\r\n") << "a binary side: CR as it is, IAC still doubled";
}

}  // namespace
}  // namespace rumo
