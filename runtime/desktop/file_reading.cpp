#include "runtime/desktop/file_reading.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace vusk {
namespace {

constexpr std::size_t first_block_bytes = 1 << 16;

[[noreturn]] void fail() { throw std::system_error(errno, std::generic_category()); }

std::optional<FileStamp> stamp_from(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{.device = status.st_dev,
                   .inode = status.st_ino,
                   .size = status.st_size,
                   .changed_seconds = status.st_mtim.tv_sec,
                   .changed_nanoseconds = status.st_mtim.tv_nsec};
}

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

}  // namespace

FileContent read_file(const std::filesystem::path& file, std::size_t most_bytes) {
  // Not blocking, so that a pipe in the file's place cannot stop the game.
  const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (in.number < 0) {
    if (errno == ENOENT) return {};
    fail();
  }
  struct stat status {};
  if (fstat(in.number, &status) != 0) fail();
  FileContent content{.stamp = stamp_from(status)};
  if (!content.stamp) return content;
  // One byte more than it holds, so that a file that grows as it is read is read to its end.
  std::string& text = content.text;
  text.resize(std::min(most_bytes, static_cast<std::size_t>(status.st_size) + 1));
  std::size_t filled = 0;
  while (filled < most_bytes) {
    if (filled == text.size()) text.resize(std::min(most_bytes, 2 * filled + first_block_bytes));
    const ssize_t got = read(in.number, text.data() + filled, text.size() - filled);
    if (got == 0) break;
    if (got < 0 && errno != EINTR) fail();
    filled += got > 0 ? static_cast<std::size_t>(got) : 0;
  }
  text.resize(filled);
  return content;
}

FileStamp stamp_of_open(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) fail();
  return stamp_from(status).value_or(FileStamp{});
}

std::optional<FileStamp> stamp_of(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) return stamp_from(status);
  if (errno == ENOENT) return std::nullopt;
  fail();
}

}  // namespace vusk
