#include "runtime/desktop/atomic_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <system_error>
#include <utility>

#include "runtime/owned.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;

constexpr int most_links = 40;          // As many as the system follows before it gives up.
constexpr mode_t new_file_mode = 0666;  // Less the user's umask, as for any new file.

void require(bool success) {
  if (!success) throw std::system_error(errno, std::generic_category());
}

/// The file that a chain of links ends at. Writing there keeps the links, and whoever put them.
fs::path link_target(fs::path file) {
  std::error_code error;
  for (int link = 0; link < most_links && fs::is_symlink(file, error); ++link) {
    file = file.parent_path() / fs::read_symlink(file);
  }
  return file;
}

/// A new file beside the target that no one else writes, even another copy of the game. It is
/// removed unless it takes the target's place.
class Draft {
 public:
  explicit Draft(const fs::path& target) {
    // The first free number: another thread of this process may hold the one before.
    for (unsigned number = 0; descriptor_ < 0; ++number) {
      path_ = fs::path(target).concat(fmt::format(".{}-{}.new", getpid(), number));
      descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, new_file_mode);
      if (descriptor_ < 0 && errno != EEXIST) break;
    }
    if (descriptor_ < 0) path_.clear();
    require(descriptor_ >= 0);
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  Draft(Draft&&) = delete;
  Draft& operator=(Draft&&) = delete;
  ~Draft() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!path_.empty()) unlink(path_.c_str());
  }

  /// Returns once the content is on the disk.
  void write(std::string_view content) const {
    while (!content.empty()) {
      const ssize_t written = ::write(descriptor_, content.data(), content.size());
      require(written > 0 || (written < 0 && errno == EINTR));
      content.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
    require(fsync(descriptor_) == 0);
  }

  void replace(const fs::path& target) {
    require(close(std::exchange(descriptor_, -1)) == 0);
    fs::rename(path_, target);
    path_.clear();
  }

 private:
  fs::path path_;
  int descriptor_ = -1;
};

/// Removes the drafts of the target that processes which are gone left behind when they were
/// killed: one that is still alive may be writing its own.
void sweep_drafts(const fs::path& target) noexcept try {
  const std::string prefix = target.filename().string() + ".";
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".new")) continue;
    pid_t writer = 0;
    const char* digits = name.data() + prefix.size();
    const auto [end, failure] = std::from_chars(digits, name.data() + name.size(), writer);
    if (failure == std::errc{} && *end == '-' && writer > 0 && kill(writer, 0) != 0 &&
        errno == ESRCH) {
      fs::remove(entry.path(), error);
    }
  }
} catch (const std::exception&) {
  // A draft left behind is only clutter, and the save itself is whole.
}

}  // namespace

void replace_file(const fs::path& file, std::string_view content) {
  const fs::path target = fs::absolute(link_target(file));
  const fs::path folder = target.parent_path();
  fs::create_directories(folder);
  Draft draft(target);
  draft.write(content);
  draft.replace(target);
  // The new name is on the disk only once its folder is.
  if (const Owned<DIR, closedir> entries{opendir(folder.c_str())}) fsync(dirfd(entries.get()));
  sweep_drafts(target);
}

}  // namespace vusk
