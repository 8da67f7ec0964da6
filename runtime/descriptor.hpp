// An open file of the system's own, and the plain reads that the game's file readers share.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <system_error>

namespace vusk {

/// Closes the file however the read ends.
struct Descriptor {
  explicit Descriptor(int opened) : number(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  int number;
};

/// Up to `bytes` from the file's present place; fewer only at its end.
inline std::size_t read_some(int descriptor, char* into, std::size_t bytes) {
  std::size_t filled = 0;
  while (filled < bytes) {
    const ssize_t got = read(descriptor, into + filled, bytes - filled);
    if (got == 0) break;
    if (got < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category());
    filled += got > 0 ? static_cast<std::size_t>(got) : 0;
  }
  return filled;
}

}  // namespace vusk
