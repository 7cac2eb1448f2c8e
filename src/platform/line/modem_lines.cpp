/*
 * Reads or switches a tty's modem-control lines, one ioctl per call; Switch ignores failures.
 */
#include "platform/line/modem_lines.h"

#include <sys/ioctl.h>

namespace rumo {

bool DeviceModemLines::Read(int& bits) noexcept { return ioctl(fd_, TIOCMGET, &bits) == 0; }

void DeviceModemLines::Switch(int bits, bool on) noexcept { ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits); }

}  // namespace rumo
