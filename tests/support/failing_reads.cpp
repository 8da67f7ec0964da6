// Loaded ahead of the C library into a program under test, this makes the reads of one file fail
// as a dying disk's do: FAILING_READS_OF names the file, and FAILING_READS_AFTER how many of its
// bytes are read before every read fails with an input or output error.
#include <dlfcn.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

using Read = ssize_t (*)(int, void*, std::size_t);

bool reads_failing_file(int descriptor) {
  const char* failing = std::getenv("FAILING_READS_OF");
  if (failing == nullptr) return false;
  std::array<char, PATH_MAX> path{};
  const ssize_t length =
      readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path.data(), path.size());
  return length > 0 && std::string_view(path.data(), static_cast<std::size_t>(length)) == failing;
}

}  // namespace

// The C library's own names for the parameters are reserved to it.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t read(int descriptor, void* buffer, std::size_t bytes) {
  static const auto next = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
  if (!reads_failing_file(descriptor)) return next(descriptor, buffer, bytes);
  const char* readable = std::getenv("FAILING_READS_AFTER");
  const off_t last = readable == nullptr ? 0 : std::atol(readable);
  const off_t at = lseek(descriptor, 0, SEEK_CUR);
  if (at < 0 || at >= last) {
    errno = EIO;
    return -1;
  }
  return next(descriptor, buffer, std::min(bytes, static_cast<std::size_t>(last - at)));
}
