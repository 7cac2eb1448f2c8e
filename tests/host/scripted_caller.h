// Scripted far ends for the host tests: the same script talks to a Session
// on a virtual clock or to a server over loopback TCP. Texts are given and
// returned in UTF-8; the wire carries Shift-JIS.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_server.h"
#include "host/host_texts.h"
#include "host/session.h"

namespace rumo::host::testing {

class ScriptedCaller {
 public:
  virtual ~ScriptedCaller() = default;

  // One command line, ended by CR.
  void Send(std::string_view utf8);
  // Reads until the host's text holds utf8 and returns the text up to and
  // including it; a host that never sends it fails the test.
  std::string WaitFor(std::string_view utf8);
  // Sends command and waits for until (the command prompt unless told).
  std::string Say(std::string_view command, std::string_view until = kCommandPrompt);
  // Sends each command and waits for the prompt of the same index; returns
  // the last answer.
  std::string Walk(const std::vector<std::string_view>& commands,
                   const std::vector<std::string_view>& prompts);
  // Reads until nothing more comes; true when the host has hung up.
  bool ReadToEnd();
  // What has come and not been waited for yet.
  std::string TakeRest();
  // The program's log-in: the host's name, the ID, the password and "N" to
  // both questions. Returns the main menu up to its command prompt.
  std::string LogIn(std::string_view id, std::string_view password);

 protected:
  virtual void Write(std::string_view bytes) = 0;
  // Adds more of the host's bytes to received; false when none will come.
  virtual bool Pull() = 0;
  [[nodiscard]] virtual bool HostHungUp() const = 0;

  std::string received;  // Shift-JIS
};

class SessionCaller final : public ScriptedCaller {
 public:
  explicit SessionCaller(const HostData& data, const FaultPlan& faults = {}, Micros start = 0);
  // A call that shares the stores with other calls, as one host's calls do.
  SessionCaller(const HostData& data, HostStores& stores, Micros start = 0);

  Session& GetSession() { return session_; }
  [[nodiscard]] Micros Now() const { return now_; }
  void Advance(Micros by) { now_ += by; }
  // The host's bytes due now, without moving the clock.
  std::string TakeNow();

 private:
  void Write(std::string_view bytes) override { session_.Receive(bytes, now_); }
  // Jumps the clock to the next due byte when nothing is due now.
  bool Pull() override;
  [[nodiscard]] bool HostHungUp() const override { return session_.HostHungUp(); }

  HostStores ownStores_;
  Micros now_;
  Session session_;
};

class TcpCaller final : public ScriptedCaller {
 public:
  // Dials 127.0.0.1:port. With a server it steps that server while it
  // waits; without one the host runs elsewhere.
  TcpCaller(std::uint16_t port, HostServer* server = nullptr);
  ~TcpCaller() override;
  TcpCaller(const TcpCaller&) = delete;
  TcpCaller& operator=(const TcpCaller&) = delete;

  void HangUp();

 private:
  void Write(std::string_view bytes) override;
  bool Pull() override;
  [[nodiscard]] bool HostHungUp() const override { return hostHungUp_; }

  HostServer* server_;
  int fd_ = -1;
  bool hostHungUp_ = false;
};

}  // namespace rumo::host::testing
