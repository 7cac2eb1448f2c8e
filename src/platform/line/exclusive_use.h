// Exclusive use of the configuration folder and the serial device for the
// whole run (flock), and the message that names the process holding them.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/utilities/unique_fd.h"

namespace rumo {

// Locks lockPath (created when missing) and writes this process's id into
// it; the lock goes with the process. Invalid, with the reason in problem,
// when another process holds it or the file cannot be used; what names the
// locked thing in that message.
[[nodiscard]] UniqueFd LockFolder(const std::string& lockPath, std::string_view what, std::string& problem);

// Locks an open device without waiting; false when another open file has it.
[[nodiscard]] bool LockDevice(int fd);

// The process holding a flock on path, from /proc/locks; 0 when unknown.
[[nodiscard]] pid_t FlockHolder(const std::string& path);

// "<what> is in use by process N" (or "by another process" when holder is 0).
[[nodiscard]] std::string InUseProblem(std::string_view what, pid_t holder);

}  // namespace rumo
