// The host on 127.0.0.1: one thread and one poll() over the listening socket,
// the stop pipe and every call; each TCP connection is one caller, and
// closing it is the loss of the carrier.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/ended_transcripts.h"
#include "host/host_clock.h"
#include "host/host_data.h"
#include "host/host_stores.h"
#include "host/session.h"
#include "host/stop_pipe.h"
#include "host/transcript.h"

namespace rumo::host {

class HostServer {
 public:
  // Callers beyond this many get the host's congestion line and are let go.
  static constexpr std::size_t kMaxCalls = 64;

  // Gets every transcript entry of every call as it is made.
  using TranscriptSink = std::function<void(int call, const TranscriptEntry& entry)>;

  HostServer(HostData data, HostClock& clock);  // throws std::system_error
  ~HostServer();
  HostServer(const HostServer&) = delete;
  HostServer& operator=(const HostServer&) = delete;

  // Listens on 127.0.0.1:port (0: the system picks one) and returns the port;
  // throws std::system_error.
  std::uint16_t Listen(std::uint16_t port);
  // One round: waits until something is ready, the next output is due or
  // maxWait (kNever: no limit) has passed, and serves what is ready.
  void Step(Micros maxWait);
  // Steps until RequestStop, then hangs up every call.
  void Run();
  // The one call that is safe from a signal handler or another thread.
  void RequestStop() const { stop_.Notify(); }
  [[nodiscard]] bool StopRequested() const { return stopRequested_; }

  // The faults of every call answered from now on, in place of the data
  // file's "host" faults.
  void SetFaults(const FaultPlan& faults) { faults_ = faults; }
  void SetTranscriptSink(TranscriptSink sink) { sink_ = std::move(sink); }

  // Calls are numbered from 1 in the order they were answered.
  [[nodiscard]] int CallsAnswered() const { return callsAnswered_; }
  [[nodiscard]] std::size_t ActiveCalls() const { return calls_.size(); }
  // The session of a call in progress; nullptr once it has ended.
  [[nodiscard]] Session* FindSession(int call);
  // The transcript of a call in progress or of one of the last to end.
  [[nodiscard]] const Transcript* FindTranscript(int call) const;

 private:
  struct Call {
    int number = 0;
    int fd = -1;
    std::unique_ptr<Session> session;
    std::size_t forwarded = 0;  // transcript entries given to the sink
    bool blocked = false;       // the socket took no more output
  };

  void Answer();
  void Read(Call& call, Micros now);
  void Write(Call& call, Micros now);
  void Forward(Call& call);
  void EndCall(Call& call);
  void HangUpAll();

  HostData data_;
  HostStores stores_;  // shared by every call, found by the calls after
  HostClock& clock_;
  FaultPlan faults_;
  StopPipe stop_;
  int listenFd_ = -1;
  std::vector<Call> calls_;
  EndedTranscripts ended_;
  TranscriptSink sink_;
  int callsAnswered_ = 0;
  bool stopRequested_ = false;
};

}  // namespace rumo::host
