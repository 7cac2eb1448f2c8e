// InProcessHost: the demo host as the built-in modem's far end in the same
// process, with no socket: the modem's bytes go straight to a Session on the
// caller's clock, and the host's next output is a deadline, not a descriptor.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/ended_transcripts.h"
#include "host/host_data.h"
#include "host/host_stores.h"
#include "host/session.h"
#include "host/transcript.h"
#include "platform/line/modem_connection.h"

namespace rumo::host {

class InProcessHost final : public ModemConnection {
 public:
  // Answers the telephone number (compared by its digits); any other
  // number, and every HOST:PORT, is unreachable.
  InProcessHost(HostData data, std::string_view number);
  // Another line into the same host: its calls find the data and the stores
  // of `host`'s, as two callers at once do; its calls and transcripts are its
  // own. host must outlive it.
  InProcessHost(InProcessHost& host, std::string_view number);
  ~InProcessHost() override;
  InProcessHost(const InProcessHost&) = delete;
  InProcessHost& operator=(const InProcessHost&) = delete;

  Status Dial(std::string_view number, Micros now) override;
  // The host answers at once: there is never a call to wait for.
  Status Continue(std::span<const pollfd> fds, Micros now) override;
  // The session hears it at the last time the modem gave.
  void HangUp() override;

  // Nothing while the session takes no input (it holds the line as a full
  // socket would).
  std::size_t Send(std::string_view bytes, Micros now) override;
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override;
  [[nodiscard]] bool Closed() const override { return closed_; }
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) override;

  // Calls are numbered from 1 in the order they were answered.
  [[nodiscard]] int CallsAnswered() const { return callsAnswered_; }
  // The transcript of the call in progress or of one of the last to end.
  [[nodiscard]] const Transcript* FindTranscript(int call) const;
  // The files callers uploaded, in order, those of the call in progress last
  // (the latest of the calls that have ended).
  [[nodiscard]] std::vector<DownloadFile> Uploads() const;
  // What the host holds, for a test to post a message between two
  // commands; the session reads it as it answers, so a vector of rooms or
  // services must not grow while a call is up (its places refer to them).
  [[nodiscard]] HostData& Data() { return data_; }
  // What the calls so far posted, sent and stored.
  [[nodiscard]] const HostStores& Stores() const { return stores_; }
  // For a test to deliver a mail between two commands, as another caller would.
  [[nodiscard]] HostStores& Stores() { return stores_; }

 private:
  void EndCall();

  HostData ownData_;
  HostStores ownStores_;
  HostData& data_;      // ownData_, or those of the line this one shares a host with
  HostStores& stores_;  // what callers posted, sent and stored, found by the calls after
  std::string number_;
  std::unique_ptr<Session> session_;
  EndedTranscripts ended_;
  std::vector<DownloadFile> uploads_;
  int callsAnswered_ = 0;
  Micros now_ = 0;  // the latest time the modem gave
  bool closed_ = false;
};

}  // namespace rumo::host
