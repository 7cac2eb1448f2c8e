// telnet_listener: the end-to-end test's own inetd for one service: it
// listens on a free port of 127.0.0.1, writes the port to PORT_FILE, and
// starts SERVER ARGS... for each connection with the socket as its standard
// input, output and error, as inetd starts telnetd. It runs until killed.
// Usage: telnet_listener PORT_FILE SERVER [ARGS...]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: telnet_listener PORT_FILE SERVER [ARGS...]\n", stderr);
    return 2;
  }
  // The servers' ends are not waited for.
  signal(SIGCHLD, SIG_IGN);
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      listen(listener, 4) != 0) {
    std::perror("telnet_listener");
    return 1;
  }
  { std::ofstream(argv[1]) << ntohs(address.sin_port) << "\n"; }
  for (;;) {
    const int call = accept(listener, nullptr, nullptr);
    if (call < 0) continue;
    if (fork() == 0) {
      for (int fd = 0; fd <= 2; ++fd) dup2(call, fd);
      if (call > 2) close(call);
      signal(SIGCHLD, SIG_DFL);
      execv(argv[2], argv + 2);
      std::perror(argv[2]);
      _exit(127);
    }
    close(call);
  }
}
