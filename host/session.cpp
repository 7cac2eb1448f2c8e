// The session's line discipline: echo, paging, faults and the place stack.
#include "host/session.h"

#include <algorithm>
#include <utility>

#include "host/login_place.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Turns the caller's bytes into lines and what the places say into timed output. Receive hands
// bytes to a running transfer, or else builds lines that HandleLine records, echoes and passes to
// the top place. The answers go through Add into one queue, which Flush empties into the output in
// order until a page is full, a transfer takes the line or the call stops. Sent records the text
// as it leaves. Time comes in from outside as now, and now_ does not run backwards.
constexpr std::string_view kPagePrompt = "リターンキーを押して下さい=";
// What the transcript holds in place of the answer to a secret prompt.
constexpr std::string_view kHiddenLine = "<hidden>";

}  // namespace

Session::Session(const HostData& data, HostStores& stores, const FaultPlan& faults, Micros now)
    : data_(data), stores_(stores), hostFaults_(faults), faults_(faults), start_(now), now_(now) {
  output_.SetRate(faults_.bytesPerSecond);
  Event("call answered");
  // Comes last because Push runs the place's Enter, which may already queue output.
  Push(std::make_unique<LoginPlace>());
}

Session::~Session() = default;

void Session::Receive(std::string_view bytes, Micros now) {
  now_ = std::max(now_, now);
  if (HostHungUp() || callerGone_) return;  // the line is down
  if (transfer_) {
    bytes.remove_prefix(transfer_->Receive(bytes, now_, output_));
    EndTransferIfDone();
    // What came after the transfer's end is the caller's next input.
    if (transfer_) return;
  }
  for (const char byte : bytes) {
    const bool lineEnd = byte == '\r' || byte == '\n';
    if (afterTransfer_ && !lineEnd && static_cast<unsigned char>(byte) < 0x20) continue;
    if (!input_.Add(byte)) continue;
    afterTransfer_ = false;
    bool cut = false;
    const std::string line = input_.Take(cut);
    HandleLine(line, cut);
    // A line that hangs up or drops the call ends what the host takes.
    if (closing_ || stop_ == Stop::kDropped) return;
  }
}

Micros Session::NextDue(Micros now) const {
  const Micros due = output_.NextDue(now);
  return transfer_ ? std::min(due, transfer_->NextDeadline()) : due;
}

void Session::Advance(Micros now) {
  now_ = std::max(now_, now);
  if (!transfer_ || callerGone_ || now_ < transfer_->NextDeadline()) return;
  transfer_->Tick(now_, output_);
  EndTransferIfDone();
}

void Session::StartTransfer(std::unique_ptr<HostTransfer> transfer) {
  nextTransfer_ = std::move(transfer);
  Add(Pending{Kind::kTransfer, {}});
}

std::vector<DownloadFile> Session::Downloads() const {
  std::vector<DownloadFile> files = data_.downloads;
  files.insert(files.end(), uploads_.begin(), uploads_.end());
  return files;
}

void Session::EndTransferIfDone() {
  // The check on stop_ keeps the drop from being recorded again on a later call.
  if (transfer_->DropsLine() && stop_ != Stop::kDropped) StopAll(Stop::kDropped, "dropped in a transfer");
  if (!transfer_->Ended()) return;
  // Moved out before the place hears of the end: Flush holds everything back while transfer_ is
  // set, so the place's answer would stay queued.
  const std::unique_ptr<HostTransfer> ended = std::move(transfer_);
  const bool completed = ended->Ended()->reason == EndReason::kCompleted;
  Event(std::string(ended->IsUpload() ? "upload " : "download ") + ended->File().name +
        (completed ? " completed" : " failed"));
  if (ended->IsUpload() && completed) {
    // The oldest goes first: the 17th upload pushes out the 1st.
    if (uploads_.size() == kKeptUploads) uploads_.erase(uploads_.begin());
    uploads_.push_back(ended->File());
  }
  afterTransfer_ = true;
  input_ = CallerInput();
  if (!places_.empty()) places_.back()->OnTransferEnded(*this, *ended);
  Flush();
}

void Session::Sent(std::size_t n, Micros now) {
  now_ = std::max(now_, now);
  std::optional<OutputUnit> unit = output_.Sent(n, now_);
  if (unit && unit->transcribed) {
    std::string text = std::move(unit->bytes);
    if (unit->lineEnd) text.resize(text.size() - 2);
    transcript_.Add(SinceStart(), Party::kHost, std::move(text), unit->lineEnd);
  }
  if (output_.Empty() && !eventAfterOutput_.empty()) Event(std::exchange(eventAfterOutput_, {}));
}

std::string Session::TakeDue(Micros now) {
  std::string out;
  for (std::string_view due = Due(now); !due.empty(); due = Due(now)) {
    // Copied before Sent, which changes the queue that the view comes from.
    out += due;
    Sent(due.size(), now);
  }
  return out;
}

// A silent host still takes input: HandleLine records the line and then leaves it unanswered.
bool Session::WantsInput() const {
  return !callerGone_ && !closing_ && stop_ != Stop::kDropped && output_.Backlog() < kMaxBacklog;
}

bool Session::HostHungUp() const { return (closing_ || stop_ == Stop::kDropped) && output_.Empty(); }

void Session::CallerHungUp(Micros now) {
  now_ = std::max(now_, now);
  if (callerGone_) return;
  callerGone_ = true;
  Event("caller hung up");
}

void Session::SetFaults(const FaultPlan& faults) {
  hostFaults_ = faults;
  faults_ = faults;
  output_.SetRate(faults_.bytesPerSecond);
}

void Session::SetUser(const UserRecord* user) {
  user_ = user;
  faults_ = hostFaults_;
  // Calls are counted only for faults that play on the first ones.
  if (user != nullptr && (user->faults.calls == 0 || ++stores_.callsById[user->id] <= user->faults.calls)) {
    faults_.Override(user->faults);
  }
  output_.SetRate(faults_.bytesPerSecond);
}

void Session::Show(std::string line) { Add(Pending{Kind::kLine, std::move(line)}); }

void Session::Prompt(std::string text, bool secret) {
  Add(Pending{secret ? Kind::kSecretPrompt : Kind::kPrompt, std::move(text)});
}

void Session::Pause(Micros gap) { Add(Pending{Kind::kPause, {}, gap}); }

void Session::Reach(std::string_view point) { Add(Pending{Kind::kPoint, std::string(point)}); }

void Session::HangUp() {
  // Queued before the flag is set, since Add refuses everything once hangUpAsked_ is true.
  Add(Pending{Kind::kHangUp, {}});
  hangUpAsked_ = true;
}

void Session::Push(std::unique_ptr<Place> place) {
  places_.push_back(std::move(place));
  places_.back()->Enter(*this);
}

void Session::Replace(std::unique_ptr<Place> place) {
  if (!places_.empty()) {
    // Kept alive, not destroyed, because the place being left may be the one whose OnLine is still
    // running; HandleLine clears the list after that call.
    retired_.push_back(std::move(places_.back()));
    places_.pop_back();
  }
  Push(std::move(place));
}

void Session::ReturnTo(std::size_t depth, bool show) {
  // The bottom place stays: a depth of 0 counts as 1.
  while (places_.size() > std::max<std::size_t>(depth, 1)) {
    retired_.push_back(std::move(places_.back()));
    places_.pop_back();
  }
  // Forgets a service depth that no longer exists: with serviceDepth 3, a return to depth 2 resets
  // it to 0, while a return to depth 3 keeps it.
  if (call_.serviceDepth > places_.size()) call_.serviceDepth = 0;
  if (show) places_.back()->Enter(*this);
}

void Session::HandleLine(const std::string& line, bool cut) {
  transcript_.Add(SinceStart(), Party::kCaller, secretInput_ ? std::string(kHiddenLine) : line);
  if (cut) Event("caller line cut at " + std::to_string(CallerInput::kMaxLineBytes) + " bytes");
  if (stop_ != Stop::kNone || closing_ || callerGone_) return;
  EmitLine(secretInput_ ? std::string_view() : std::string_view(line));
  secretInput_ = false;
  // Reset after the echo, so the echoed line does not count towards the page, though it does count
  // in hostLines_ and can set off a fault.
  linesSinceInput_ = 0;
  if (stop_ != Stop::kNone) return;
  if (paging_) {
    // Only Return turns the page; anything else gets the question again.
    if (line.empty()) {
      paging_ = false;
      Flush();
    } else {
      EmitPrompt(Sjis(kPagePrompt));
    }
    return;
  }
  if (!places_.empty()) places_.back()->OnLine(*this, line);
  Flush();
  retired_.clear();
}

void Session::Add(Pending pending) {
  if (stop_ != Stop::kNone || hangUpAsked_) return;
  pending_.push_back(std::move(pending));
  Flush();
}

void Session::Flush() {
  while (!pending_.empty() && !paging_ && stop_ == Stop::kNone && !transfer_) {
    // Tested just before a further line, so a prompt that follows exactly pageLines lines goes out
    // without the page question.
    if (pending_.front().kind == Kind::kLine && linesSinceInput_ >= data_.host.pageLines) {
      ApplyPoint("page");
      if (stop_ != Stop::kNone) return;
      EmitPrompt(Sjis(kPagePrompt));
      // The next answer belongs to the page question, so it is echoed and recorded openly.
      secretInput_ = false;
      paging_ = true;
      return;
    }
    // Taken out of the queue before it is applied, because StopAll may clear the queue meanwhile.
    Pending next = std::move(pending_.front());
    pending_.pop_front();
    switch (next.kind) {
      case Kind::kLine: EmitLine(next.text); break;
      case Kind::kPrompt:
      case Kind::kSecretPrompt:
        EmitPrompt(next.text);
        secretInput_ = next.kind == Kind::kSecretPrompt;
        break;
      // Pauses in a row add up until the next text uses the sum.
      case Kind::kPause: nextGap_ += next.gap; break;
      case Kind::kPoint: ApplyPoint(next.text); break;
      case Kind::kHangUp:
        closing_ = true;
        EventAfterOutput("host hung up");
        break;
      case Kind::kTransfer:
        transfer_ = std::move(nextTransfer_);
        Event(std::string(transfer_->IsUpload() ? "upload" : "download") + " started");
        transfer_->Start(now_, output_);
        break;
    }
  }
}

void Session::EmitLine(std::string_view line) {
  std::string bytes(line);
  bytes += "\r\n";
  output_.Push(std::move(bytes), true, std::exchange(nextGap_, 0), now_);
  ++hostLines_;
  ++linesSinceInput_;
  // The line that reaches the limit is already queued and still goes out. With >=, a limit set in
  // mid-call below the current count strikes at the next line. A drop wins over silence when both
  // are due.
  if (faults_.dropAfterLines > 0 && hostLines_ >= faults_.dropAfterLines) {
    StopAll(Stop::kDropped, "dropped after " + std::to_string(hostLines_) + " lines");
  } else if (faults_.silentAfterLines > 0 && hostLines_ >= faults_.silentAfterLines) {
    StopAll(Stop::kSilent, "silent after " + std::to_string(hostLines_) + " lines");
  }
}

void Session::EmitPrompt(const std::string& text) {
  // Splits by bytes, so a two-byte character may be cut in half. Ten bytes in 3 pieces give 0-3,
  // 3-6 and 6-10; the cap at the text's size keeps pieces from being empty. The first piece waits
  // for the pending pause, the others for pieceGap.
  const std::size_t pieces =
      faults_.promptPieces >= 2 ? std::min<std::size_t>(faults_.promptPieces, text.size()) : 1;
  for (std::size_t i = 0; i < pieces; ++i) {
    const std::size_t from = text.size() * i / pieces;
    const std::size_t to = text.size() * (i + 1) / pieces;
    const Micros gap = i == 0 ? std::exchange(nextGap_, 0) : faults_.pieceGap;
    output_.Push(text.substr(from, to - from), false, gap, now_);
  }
}

void Session::ApplyPoint(std::string_view point) {
  if (point == faults_.dropAt) {
    StopAll(Stop::kDropped, "dropped at " + std::string(point));
  } else if (point == faults_.silentAt) {
    StopAll(Stop::kSilent, "silent at " + std::string(point));
  }
}

void Session::StopAll(Stop stop, const std::string& why) {
  stop_ = stop;
  // Text not yet in the output is lost, while what output_ already holds still goes out; hence the
  // event waits behind it.
  pending_.clear();
  paging_ = false;
  EventAfterOutput(why);
}

void Session::Event(std::string text) { transcript_.Add(SinceStart(), Party::kEvent, std::move(text)); }

void Session::EventAfterOutput(std::string text) {
  if (output_.Empty()) {
    Event(std::move(text));
  } else {
    eventAfterOutput_ = std::move(text);
  }
}

}  // namespace rumo::host
