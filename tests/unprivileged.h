// Checks that need file modes to bind: root passes every mode test, so under
// root they run in a child process that has dropped to the user nobody.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string>
#include <type_traits>

namespace rumo::test {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// Lets the user the checks run as make files in folder (under root, nobody).
inline bool HandOver(const std::string& folder) {
  return ::geteuid() != 0 || ::chown(folder.c_str(), kNobody, kNoGroup) == 0;
}

// What check returns (a record of plain values), computed as a user whom
// file modes bind: here for any user but root; under root in a forked child
// as nobody, in folders handed over to it. Nothing when the child could not
// drop root or did not finish.
template <typename Check>
std::optional<std::invoke_result_t<Check>> AsUnprivileged(Check check) {
  using Seen = std::invoke_result_t<Check>;
  static_assert(std::is_trivially_copyable_v<Seen>);
  if (::geteuid() != 0) return check();
  std::array<int, 2> fds{};
  if (::pipe(fds.data()) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNoGroup, kNoGroup, kNoGroup) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0) {
      ::_exit(2);
    }
    const Seen seen = check();
    ::_exit(::write(fds[1], &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen) ? 0 : 3);
  }
  ::close(fds[1]);
  Seen seen{};
  const bool read = child > 0 && ::read(fds[0], &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen);
  ::close(fds[0]);
  int status = 0;
  const bool ended =
      child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!read || !ended) return std::nullopt;
  return seen;
}

}  // namespace rumo::test
