// The field's two sides, byte by byte from the rules; frames and checksums
// are built and checked here again on purpose.
#include "quickvan/protocol/field_peer.h"

#include <algorithm>

namespace rumo::test {
namespace {

// Plays both ends of a block transfer as state machines that take bytes and a clock time and
// return the bytes to send. Start must run first, because it sets the timers and the sender's
// block count. The sender's Feed gathers replies for OnReply, which moves the state and lets Pump
// send as many blocks as the window allows. The receiver's Feed gathers 132-byte frames, checks
// them and passes the good ones to OnFrame, while Tick repeats the last request when the line goes
// quiet. Both sides end in kDone, and only a complete transfer sets ok_.
constexpr char kSoh = 0x01;
constexpr char kStx = 0x02;
constexpr char kEot = 0x04;
constexpr char kAck = 0x06;
constexpr char kCr = 0x0D;
constexpr char kNak = 0x15;
constexpr char kCan = 0x18;
constexpr std::size_t kFrame = 132;
constexpr std::size_t kLongestReply = 16;
constexpr Micros kSecond = 1'000'000;
constexpr Micros kRepeat = 10 * kSecond;
constexpr Micros kGiveUp = 60 * kSecond;
constexpr int kMostTries = 9;

// Plain char may be signed, so bytes from 0x80 up would enter sums and comparisons as negative
// numbers without this.
unsigned Byte(char c) { return static_cast<unsigned char>(c); }

unsigned SumOf(std::string_view bytes) {
  unsigned sum = 0;
  for (const char c : bytes) sum += Byte(c);
  return sum;
}

// STX, the body, the sum of both modulo 128 with bit 7 set, CR.
std::string Reply(std::string_view body) {
  std::string reply = std::string(1, kStx) + std::string(body);
  // The sum includes the STX: for "P\x80" it is 2 + 80 + 128 = 210, and 210 % 128 + 128 gives 210
  // again. With bit 7 set the check byte cannot be mistaken for the closing CR.
  reply += static_cast<char>(SumOf(reply) % 128 + 128);
  reply += kCr;
  return reply;
}

char Count(std::uint32_t n) { return static_cast<char>(n % 128 + 128); }

std::string Frame(char second, char third, std::string_view body, bool control) {
  std::string frame(kFrame, '\0');
  frame[0] = kSoh;
  frame[1] = second;
  frame[2] = third;
  std::copy_n(body.begin(), std::min<std::size_t>(body.size(), 128), frame.begin() + 3);
  // A control frame sums everything before the checksum, a data frame only its 128 body bytes;
  // there the number and its complement guard the header.
  frame[131] = static_cast<char>(
      SumOf(control ? std::string_view(frame).substr(0, 131) : std::string_view(frame).substr(3, 128)) % 256);
  return frame;
}

// Anything but two digits gives 0, which the callers clamp up to a window of 1.
int TwoDigits(char a, char b) {
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

std::string FieldSender::Start(Micros now) {
  heard_ = now;
  // A size that is a multiple of 128 still gets one more block, all NULs: 0 bytes make 1 block,
  // 128 make 2, 300 make 3.
  total_ = static_cast<std::uint32_t>(file_.size() / 128 + 1);
  return {};
}

std::string FieldSender::Feed(std::string_view bytes, Micros now) {
  std::string out;
  for (const char b : bytes) {
    if (state_ == State::kDone) break;
    // A control byte other than NUL or CR cannot belong to a reply, so it breaks off the one being
    // gathered and is then read on its own. This lets a CAN through in the middle of a damaged
    // reply.
    const bool loose = Byte(b) < 0x20 && b != '\0' && b != kCr;
    if (b == kStx) {
      reply_.assign(1, kStx);
      inReply_ = true;
    } else if (inReply_ && !loose) {
      reply_ += b;
      if (b == kCr) {
        inReply_ = false;
        heard_ = now;
        OnReply(reply_, out);
      } else if (reply_.size() > kLongestReply) {
        inReply_ = false;
      }
    } else {
      inReply_ = false;
      if (b == kCan) {
        state_ = State::kDone;
      } else if (b == kNak && (state_ == State::kNak || state_ == State::kRinit)) {
        heard_ = now;
        out += Frame(0, '0', "102000", true);
        state_ = State::kRinit;
      } else if (b == kAck && state_ == State::kAck) {
        ok_ = true;
        state_ = State::kDone;
      }
    }
  }
  return out;
}

void FieldSender::OnReply(std::string_view reply, std::string& out) {
  const std::size_t n = reply.size();
  // Drops a reply too short to hold STX, type, check byte and CR, or one whose check byte
  // disagrees.
  if (n < 4 || Byte(reply[n - 2]) != SumOf(reply.substr(0, n - 2)) % 128 + 128) return;
  const char type = reply[1];
  const unsigned c = n > 4 ? Byte(reply[2]) % 128 : 0;
  const std::string vfile = [&] {
    std::string body = "01" + name_ + '\0' + std::to_string(file_.size()) + '\0' + "19950320210509";
    return Frame(0, '1', body, true);
  }();
  switch (state_) {
    case State::kRinit:
      if (type == 'R' && n >= 10) {
        // A window of 0 would keep Pump from sending anything, hence the lower bound of 1.
        window_ = std::clamp(TwoDigits(reply[5], reply[6]), 1, 99);
        out += vfile;
        state_ = State::kVrpos;
      }
      break;
    case State::kVrpos:
      // Only "P" or "R" mean anything here.
      if (type == 'R') out += vfile;
      if (type == 'P') {
        state_ = State::kData;
        Pump(out);
      }
      break;
    case State::kData:
      if (type == 'A') {
        // The reply carries the count modulo 128 only, so the full number is looked up between
        // acked_ and high_. With 120 and 130 there, a 2 means 130; a stale count matches nothing.
        // The window of at most 99 keeps the match unique.
        for (std::uint32_t k = acked_; k <= high_; ++k) {
          if (k % 128 == c) {
            acked_ = k;
            break;
          }
        }
      } else if (type == 'N') {
        // Asking for block k also acknowledges all before it: with acked_ 3 and high_ 10, a 6 sets
        // acked_ to 5 and sending resumes at 6. The range reaches high_ + 1 so that a receiver
        // holding every block can ask for the one after the last, which makes Pump send just the
        // VENQ again.
        for (std::uint32_t k = acked_ + 1; k <= high_ + 1; ++k) {
          if (k % 128 == c) {
            acked_ = k - 1;
            next_ = k;
            venqDue_ = true;
            break;
          }
        }
      } else if (type == 'T') {
        out += kEot;
        state_ = State::kAck;
        return;
      }
      Pump(out);
      break;
    case State::kAck:
      // A second "T" means the EOT did not arrive.
      if (type == 'T') out += kEot;
      break;
    case State::kNak:
    case State::kDone: break;
  }
}

void FieldSender::Pump(std::string& out) {
  // With acked_ 0 and a window of 20, blocks 1 to 20 go out and the loop waits for an
  // acknowledgement.
  while (next_ <= total_ && next_ - acked_ <= static_cast<std::uint32_t>(window_)) {
    out += Block(next_);
    high_ = std::max(high_, next_);
    ++next_;
  }
  // The VENQ follows the last block at once, without waiting for its acknowledgement, and goes out
  // again only after an "N" has set venqDue_.
  if (next_ > total_ && venqDue_) {
    out += Frame(0, '2', std::string{static_cast<char>(total_ % 256), '0'}, true);
    venqDue_ = false;
  }
}

std::string FieldSender::Block(std::uint32_t n) const {
  // Blocks count from 1, so n must not be 0. Block 3 of a 300-byte file starts at 256 and has 44
  // bytes; Frame leaves the rest NUL.
  const std::size_t from = std::size_t{n - 1} * 128;
  const std::string_view bytes = from < file_.size() ? std::string_view(file_).substr(from, 128) : "";
  const auto number = static_cast<char>(n % 256);
  return Frame(number, static_cast<char>(~number), bytes, false);
}

std::string FieldSender::Give() {
  state_ = State::kDone;
  return {kCan};
}

// The sender repeats nothing on its own; it only gives up after 60 s without a reply or an
// accepted NAK.
std::string FieldSender::Tick(Micros now) {
  if (state_ == State::kDone || now < Deadline()) return {};
  return Give();
}

std::string FieldSender::Cancel(Micros /*now*/) { return state_ == State::kDone ? "" : Give(); }

Micros FieldSender::Deadline() const { return state_ == State::kDone ? kForever : heard_ + kGiveUp; }

std::string FieldReceiver::Start(Micros now) {
  tries_ = 1;
  resend_ = now + kRepeat;
  heard_ = now;
  return {kNak};
}

std::string FieldReceiver::Feed(std::string_view bytes, Micros now) {
  std::string out;
  const std::uint32_t before = taken_;
  for (const char b : bytes) {
    if (state_ == State::kDone) break;
    // Between frames only SOH, CAN and EOT count. Inside a frame the same values are ordinary
    // data, so they are not looked at there.
    if (frame_.empty()) {
      if (b == kSoh) frame_.assign(1, kSoh);
      if (b == kCan) {
        kept_.clear();
        state_ = State::kDone;
      }
      if (b == kEot) {
        // Without a matching VENQ an EOT counts only if all blocks are in, 3 for 300 bytes, and no
        // VENQ has disagreed with taken_. Any other EOT during the data is ignored as noise.
        const bool whole = taken_ >= size_ / 128 + 1 && !venqShort_;
        if (state_ == State::kEot || (state_ == State::kData && whole)) {
          out += kAck;
          Finish();
        } else if (state_ == State::kSinit || state_ == State::kVfile) {
          out += kAck;
          state_ = State::kDone;
        }
      }
      continue;
    }
    frame_ += b;
    if (frame_.size() < kFrame) continue;
    const std::string_view f = frame_;
    const bool control =
        f[1] == '\0' && f[2] >= '0' && f[2] <= '2' && SumOf(f.substr(0, 131)) % 256 == Byte(f[131]);
    const bool data = Byte(f[2]) == (~Byte(f[1]) & 0xFF) && SumOf(f.substr(3, 128)) % 256 == Byte(f[131]);
    if (control || data) {
      heard_ = now;
      // f is a view into frame_, so the frame may be cleared only after OnFrame returns.
      OnFrame(f, out);
      frame_.clear();
    } else {
      if (state_ == State::kData && !askedForGap_) {
        out += Reply(std::string{'N', Count(taken_ + 1)});
        askedForGap_ = true;
      }
      // Bytes may have been lost, putting the next frame's start inside this one. Gathering
      // resumes from the next SOH; the search starts at 1 so that the same bad start is not found
      // again.
      const std::size_t again = frame_.find(kSoh, 1);
      frame_ = again == std::string::npos ? "" : frame_.substr(again);
    }
  }
  if (state_ == State::kData) {
    // One "A" covers all blocks taken in this call: five blocks in one piece bring a single reply
    // with the last count.
    if (taken_ != before) out += Reply(std::string{'A', Count(taken_)});
    if (!bytes.empty()) resend_ = now + kRepeat;
  }
  return out;
}

void FieldReceiver::OnFrame(std::string_view f, std::string& out) {
  const bool control = f[1] == '\0' && f[2] >= '0' && f[2] <= '2';
  switch (state_) {
    case State::kSinit:
      if (control && f[2] == '0') {
        window_ = std::clamp(TwoDigits(f[5], f[6]), 1, 20);
        const std::string w{static_cast<char>('0' + window_ / 10), static_cast<char>('0' + window_ % 10)};
        out += Reply(std::string("R\x80") + "10" + w + "0");
        state_ = State::kVfile;
        tries_ = 1;
      }
      break;
    case State::kVfile:
      // A repeated SINIT means the RINIT was lost, so it is answered again with the window already
      // agreed.
      if (control && f[2] == '0') {
        const std::string w{static_cast<char>('0' + window_ / 10), static_cast<char>('0' + window_ % 10)};
        out += Reply(std::string("R\x80") + "10" + w + "0");
      } else if (control && f[2] == '1') {
        const std::string_view body = f.substr(5, 126);
        const std::size_t nameEnd = body.find('\0');
        const std::size_t sizeEnd = body.find('\0', nameEnd + 1);
        size_ = static_cast<std::uint32_t>(
            std::stoul(std::string(body.substr(nameEnd + 1, sizeEnd - nameEnd - 1))));
        out += Reply("P\x80");
        state_ = State::kData;
        tries_ = 1;
      }
      break;
    case State::kData:
      if (control && f[2] == '1' && !heardData_) out += Reply("P\x80");
      if (!control) {
        heardData_ = true;
        const unsigned expected = (taken_ + 1) % 256;
        // Distance modulo 256 tells a repeat from a gap. With block 6 expected, a 4 is 2 behind
        // and is ignored as a repeat; an 8 gives 254, which means block 6 was missed. askedForGap_
        // holds the request to one until block 6 arrives.
        const unsigned behind = (expected - Byte(f[1])) & 0xFF;
        if (Byte(f[1]) == expected) {
          data_.append(f.substr(3, 128));
          ++taken_;
          askedForGap_ = false;
        } else if ((behind == 0 || behind > 127) && !askedForGap_) {
          out += Reply(std::string{'N', Count(taken_ + 1)});
          askedForGap_ = true;
        }
      } else if (f[2] == '2') {
        heardData_ = true;
        if (Byte(f[3]) == taken_ % 256) {
          out += Reply(std::string{'T', Count(taken_), '0'});
          state_ = State::kEot;
        } else {
          venqShort_ = true;
          out += Reply(std::string{'N', Count(taken_ + 1)});
        }
      }
      break;
    case State::kEot:
      if (control && f[2] == '2') out += Reply(std::string{'T', Count(taken_), '0'});
      break;
    case State::kDone: break;
  }
}

void FieldReceiver::Finish() {
  state_ = State::kDone;
  // For 300 bytes only 3 blocks pass. For 256 bytes both 2 and 3 do, so a sender may leave out the
  // empty last block. The product is taken in 64 bits because it can exceed 32.
  if (std::uint64_t{taken_} * 128 < size_ || taken_ > size_ / 128 + 1) return;
  kept_ = data_.substr(0, size_);
  ok_ = true;
}

std::string FieldReceiver::Fail() {
  state_ = State::kDone;
  kept_.clear();
  return {kCan};
}

std::string FieldReceiver::Tick(Micros now) {
  if (state_ == State::kDone) return {};
  const bool watched = state_ == State::kData || state_ == State::kEot;
  // Once data is expected, silence since the last good frame sets the limit. The earlier states
  // count tries instead: NAKs at 0, 10 and so on to 80 s, then a CAN at 90 s.
  if (watched && now >= heard_ + kGiveUp) return Fail();
  if (now < resend_) return {};
  resend_ = now + kRepeat;
  switch (state_) {
    case State::kSinit:
      if (++tries_ > kMostTries) return Fail();
      return {kNak};
    case State::kVfile: {
      if (++tries_ > kMostTries) return Fail();
      const std::string w{static_cast<char>('0' + window_ / 10), static_cast<char>('0' + window_ % 10)};
      return Reply(std::string("R\x80") + "10" + w + "0");
    }
    case State::kData:
      if (!heardData_) {
        if (++tries_ > kMostTries) return Fail();
        return Reply("P\x80");
      }
      // With every block in and the VENQ lost, this names the block after the last, and
      // FieldSender answers with the VENQ.
      return Reply(std::string{'N', Count(taken_ + 1)});
    case State::kEot: return Reply(std::string{'T', Count(taken_), '0'});
    case State::kDone: break;
  }
  return {};
}

std::string FieldReceiver::Cancel(Micros /*now*/) { return state_ == State::kDone ? "" : Fail(); }

Micros FieldReceiver::Deadline() const {
  switch (state_) {
    case State::kSinit:
    case State::kVfile: return resend_;
    case State::kData:
    // Must name the earlier of the two times Tick acts on, or a caller that sleeps until the
    // deadline would miss the silence limit.
    case State::kEot: return std::min(resend_, heard_ + kGiveUp);
    case State::kDone: break;
  }
  return kForever;
}

}  // namespace rumo::test
