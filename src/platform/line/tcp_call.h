// TcpCall: the built-in modem's call as a TCP connection made without
// blocking; a telephone number is looked up in the phonebook, and the
// addresses of the host are tried in turn, each connect watched by poll.
#pragma once

#include <sys/socket.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/line/modem_connection.h"
#include "platform/utilities/unique_fd.h"

namespace rumo {

class TcpCall final : public ModemConnection {
 public:
  // phonebookPath: the file that maps telephone numbers to HOST:PORT.
  explicit TcpCall(std::string phonebookPath) : phonebookPath_(std::move(phonebookPath)) {}

  // HOST:PORT ("[v6]:PORT" too) is connected directly, telnet:HOST:PORT
  // too with the telnet protocol. Names are resolved by the system's
  // resolver, which waits for its answer.
  Status Dial(std::string_view number, Micros now) override;
  // The outcome of the connect once Fd() was reported writable or in error,
  // or kConnecting again on the host's next address.
  Status Continue(std::span<const pollfd> fds, Micros now) override;
  void HangUp() override;

  std::size_t Send(std::string_view bytes, Micros now) override;
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override;
  [[nodiscard]] bool Closed() const override { return closed_; }
  void DropAtOnce() noexcept override;
  [[nodiscard]] bool SpeaksTelnet() const override { return telnet_; }
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) override;

  [[nodiscard]] int Fd() const { return fd_.Get(); }

 private:
  struct Address {
    sockaddr_storage storage;
    socklen_t length;
  };
  // Resolves HOST:PORT and starts connecting.
  Status Start(std::string_view hostPort);
  // Connects to addresses_[next_] and on; the status of the first that does
  // not fail at once, or the final failure.
  Status TryNext();

  std::string phonebookPath_;
  Status status_ = Status::kIdle;
  UniqueFd fd_;
  std::vector<Address> addresses_;
  std::size_t next_ = 0;
  bool refused_ = false;  // some address refused: the host is there
  bool closed_ = false;   // the far end closed, or the socket failed
  bool telnet_ = false;   // the address was telnet:HOST:PORT
};

}  // namespace rumo
