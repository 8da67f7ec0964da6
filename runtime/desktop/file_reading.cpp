#include "runtime/desktop/file_reading.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "runtime/descriptor.hpp"

namespace vusk {
namespace {

constexpr std::size_t first_block_bytes = 1 << 16;
/// Big enough for few calls, and small enough to stay in the processor's cache as it is compared.
constexpr std::size_t compared_block_bytes = 1 << 16;

[[noreturn]] void fail() { throw std::system_error(errno, std::generic_category()); }

struct FileCategory : std::error_category {
  const char* name() const noexcept override { return "file"; }
  std::string message(int /*condition*/) const override { return "it is not a plain file"; }
};

/// The plain file open to be read, with its size; none if it is missing.
std::optional<std::size_t> open_plain(const std::filesystem::path& file, Descriptor& in) {
  // Not blocking, so that a pipe in the file's place cannot stop the game before it is found out.
  in.number = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in.number < 0) {
    if (errno == ENOENT) return std::nullopt;
    fail();
  }
  struct stat status {};
  if (fstat(in.number, &status) != 0) fail();
  if (!S_ISREG(status.st_mode)) throw std::system_error(not_a_plain_file());
  return static_cast<std::size_t>(status.st_size);
}

}  // namespace

std::error_code not_a_plain_file() {
  static const FileCategory category;
  return {1, category};
}

std::string read_file(const std::filesystem::path& file, std::size_t most_bytes) {
  Descriptor in(-1);
  const std::optional<std::size_t> size = open_plain(file, in);
  if (!size) return {};
  // One byte more than it holds, so that a file that grows as it is read is read to its end.
  std::string text(std::min(most_bytes, *size + 1), '\0');
  std::size_t filled = 0;
  while (filled < most_bytes) {
    if (filled == text.size()) text.resize(std::min(most_bytes, 2 * filled + first_block_bytes));
    const std::size_t got = read_some(in.number, text.data() + filled, text.size() - filled);
    filled += got;
    if (filled < text.size()) break;
  }
  text.resize(filled);
  return text;
}

bool holds(const std::filesystem::path& file, std::size_t most_bytes,
           std::span<const std::string_view> pieces) {
  std::size_t total = 0;
  for (const std::string_view piece : pieces) total += piece.size();
  Descriptor in(-1);
  const std::optional<std::size_t> size = open_plain(file, in);
  if (!size) return total == 0;
  const bool is_cut_off = total == most_bytes;
  if (total > most_bytes || (!is_cut_off && *size != total)) return false;
  std::string block(std::min(total, compared_block_bytes), '\0');
  for (const std::string_view piece : pieces) {
    for (std::size_t compared = 0; compared < piece.size();) {
      const std::size_t wanted = std::min(block.size(), piece.size() - compared);
      if (read_some(in.number, block.data(), wanted) != wanted ||
          std::memcmp(block.data(), piece.data() + compared, wanted) != 0) {
        return false;
      }
      compared += wanted;
    }
  }
  // It may have grown since its size was taken.
  char past = 0;
  return is_cut_off || read_some(in.number, &past, 1) == 0;
}

void require_plain_or_missing(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) {
    if (errno == ENOENT) return;
    fail();
  }
  if (!S_ISREG(status.st_mode)) throw std::system_error(not_a_plain_file());
}

}  // namespace vusk
