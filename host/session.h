// One call seen from the host, with no socket: the caller's bytes go in, the
// host's bytes come out when they are due. The session echoes every line,
// pages long output, plays the faults of its plan and keeps the transcript;
// what is said is decided by the stack of places (log-in first). During a
// file transfer the line carries the protocol's bytes instead of lines.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/call_state.h"
#include "host/caller_input.h"
#include "host/fault_plan.h"
#include "host/host_data.h"
#include "host/host_stores.h"
#include "host/host_transfer.h"
#include "host/output_queue.h"
#include "host/place.h"
#include "host/transcript.h"

namespace rumo::host {

class Session {
 public:
  // The output a caller may leave unread before the host stops reading.
  static constexpr std::size_t kMaxBacklog = std::size_t{64} * 1024;
  // The uploads a call keeps, the latest ones.
  static constexpr std::size_t kKeptUploads = 16;

  // data and stores must outlive the session; the stores are shared by the
  // host's calls. faults are the host's, played from now.
  Session(const HostData& data, HostStores& stores, const FaultPlan& faults, Micros now);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The line side.
  void Receive(std::string_view bytes, Micros now);
  [[nodiscard]] std::string_view Due(Micros now) const { return output_.Due(now); }
  void Sent(std::size_t n, Micros now);
  // Due and Sent in one, for a caller with no socket.
  std::string TakeDue(Micros now);
  // Also the transfer's next resend or limit.
  [[nodiscard]] Micros NextDue(Micros now) const;
  // The time has come to now: a transfer's resends and limits are played.
  void Advance(Micros now);
  [[nodiscard]] bool WantsInput() const;
  // The host has ended the call and all its output is out.
  [[nodiscard]] bool HostHungUp() const;
  [[nodiscard]] bool CallerGone() const { return callerGone_; }
  void CallerHungUp(Micros now);
  [[nodiscard]] const Transcript& GetTranscript() const { return transcript_; }
  // Replaces the faults in play and the host's under them, e.g. from a test
  // in the middle of a call.
  void SetFaults(const FaultPlan& faults);
  [[nodiscard]] const FaultPlan& Faults() const { return faults_; }

  // The dialogue side, for places.
  [[nodiscard]] const HostData& Data() const { return data_; }
  [[nodiscard]] PostedMessages& Posted() { return stores_.posted; }
  [[nodiscard]] MailStore& Mail() { return stores_.mail; }
  [[nodiscard]] const MailStore& Mail() const { return stores_.mail; }
  [[nodiscard]] UserProfiles& Profiles() { return stores_.profiles; }
  // The user whose ID the caller gave (nullptr for none or an unknown ID);
  // the user's faults are laid over the host's.
  [[nodiscard]] const UserRecord* User() const { return user_; }
  void SetUser(const UserRecord* user);
  // Texts are Shift-JIS; a line gets its CR LF here, a prompt has none. The
  // caller's answer to a secret prompt is neither echoed nor recorded.
  void Show(std::string line);
  void Prompt(std::string text, bool secret = false);
  // The next text goes out this long after the text before it.
  void Pause(Micros gap);
  // A fault point of the dialogue (fault_plan.h).
  void Reach(std::string_view point);
  // Ends the call once what has been shown is out.
  void HangUp();

  // The transfer takes the line once what has been shown before is out;
  // the top place hears of its end.
  void StartTransfer(std::unique_ptr<HostTransfer> transfer);
  [[nodiscard]] bool InTransfer() const { return transfer_ != nullptr; }
  // The download library: the host's files, then those uploaded in this call.
  [[nodiscard]] std::vector<DownloadFile> Downloads() const;
  [[nodiscard]] const std::vector<DownloadFile>& Uploads() const { return uploads_; }

  void Push(std::unique_ptr<Place> place);
  void Replace(std::unique_ptr<Place> place);
  // Leaves every place above depth (1 is the bottom one); the place at depth
  // then shows itself again when show is set.
  void ReturnTo(std::size_t depth, bool show);
  [[nodiscard]] std::size_t Depth() const { return places_.size(); }
  [[nodiscard]] CallState& Call() { return call_; }
  [[nodiscard]] const Place* Top() const { return places_.empty() ? nullptr : places_.back().get(); }

 private:
  enum class Kind { kLine, kPrompt, kSecretPrompt, kPause, kPoint, kHangUp, kTransfer };
  struct Pending {
    Kind kind;
    std::string text;  // the point's name for kPoint
    Micros gap = 0;
  };
  enum class Stop { kNone, kDropped, kSilent };

  void HandleLine(const std::string& line, bool cut);
  void Add(Pending pending);
  // Moves pending text into the output until it is all out or a page is full.
  void Flush();
  void EmitLine(std::string_view line);
  void EmitPrompt(const std::string& text);
  void ApplyPoint(std::string_view point);
  void StopAll(Stop stop, const std::string& why);
  void EndTransferIfDone();
  void Event(std::string text);
  // An event that belongs behind the output already queued.
  void EventAfterOutput(std::string text);
  [[nodiscard]] Micros SinceStart() const { return now_ - start_; }

  const HostData& data_;
  HostStores& stores_;
  FaultPlan hostFaults_;
  FaultPlan faults_;
  const UserRecord* user_ = nullptr;
  Micros start_;
  Micros now_;
  CallerInput input_;
  OutputQueue output_;
  Transcript transcript_;
  std::deque<Pending> pending_;
  std::vector<std::unique_ptr<Place>> places_;
  std::vector<std::unique_ptr<Place>> retired_;  // left during the line being handled
  std::unique_ptr<HostTransfer> nextTransfer_;   // queued behind the output before it
  std::unique_ptr<HostTransfer> transfer_;       // has the line
  std::vector<DownloadFile> uploads_;
  // The protocol's last bytes may trail a transfer: control bytes are not
  // taken into the first line after it.
  bool afterTransfer_ = false;
  CallState call_;
  Micros nextGap_ = 0;
  int hostLines_ = 0;
  int linesSinceInput_ = 0;
  std::string eventAfterOutput_;
  bool paging_ = false;
  bool secretInput_ = false;
  bool hangUpAsked_ = false;
  bool closing_ = false;  // the hang-up is due: no more input is taken
  bool callerGone_ = false;
  Stop stop_ = Stop::kNone;
};

}  // namespace rumo::host
