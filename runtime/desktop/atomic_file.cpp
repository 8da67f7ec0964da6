#include "runtime/desktop/atomic_file.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "runtime/descriptor.hpp"
#include "runtime/desktop/file_reading.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;

constexpr int most_links = 40;            // As many as the system follows before it gives up.
constexpr mode_t new_file_mode = 0666;    // Less the user's umask, as for any new file.
constexpr mode_t new_folder_mode = 0777;  // The same.
constexpr mode_t permission_bits = 07777;
/// No writer holds its draft so long: one that is older was left by a copy that is gone.
constexpr auto abandoned_draft_age = std::chrono::hours(1);

void require(bool success) {
  if (!success) throw std::system_error(errno, std::generic_category());
}

/// The new name, or the new file in it, is on the disk only once the folder is.
void sync_folder(const fs::path& folder) {
  const Descriptor entries(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (entries.number >= 0) fsync(entries.number);
}

/// Which machine, since it started, and which of its sets of process numbers this process is
/// numbered in. A number that names no process means that its writer is gone only there.
std::uint64_t process_numbering() {
  std::string place;
  std::ifstream("/proc/sys/kernel/random/boot_id") >> place;
  struct stat numbers {};
  if (stat("/proc/self/ns/pid", &numbers) == 0) place += fmt::format(":{}", numbers.st_ino);
  std::uint64_t hash = 14695981039346656037U;  // Fowler, Noll and Vo's.
  for (const char letter : place)
    hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211U;
  return hash;
}

/// What a draft's name tells of its writer: ".{pid}-{number}-{numbering}.new" after the target's
/// name. Drafts of older versions of the game have no numbering.
struct DraftName {
  pid_t writer = 0;
  std::uint64_t numbering = 0;
};

std::optional<DraftName> draft_name(std::string_view tail) {
  DraftName draft;
  const char* const end = tail.data() + tail.size();
  const auto [after_writer, writer_failure] = std::from_chars(tail.data(), end, draft.writer);
  if (writer_failure != std::errc{} || draft.writer <= 0 || *after_writer != '-') return {};
  unsigned number = 0;
  const auto [after_number, number_failure] = std::from_chars(after_writer + 1, end, number);
  if (number_failure != std::errc{}) return {};
  if (*after_number == '-') {
    const auto [after_numbering, failure] =
        std::from_chars(after_number + 1, end, draft.numbering, 16);
    if (failure != std::errc{} || *after_numbering != '.') return {};
  }
  return draft;
}

/// A new file beside the target that no one else writes, even another copy of the game. It is
/// removed unless it takes the target's place.
class Draft {
 public:
  Draft(const fs::path& target, std::uint64_t numbering) {
    // The first free number: another thread of this process may hold the one before.
    for (unsigned number = 0; descriptor_.number < 0; ++number) {
      path_ =
          fs::path(target).concat(fmt::format(".{}-{}-{:016x}.new", getpid(), number, numbering));
      descriptor_.number =
          open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, new_file_mode);
      if (descriptor_.number < 0 && errno != EEXIST) break;
    }
    if (descriptor_.number < 0) path_.clear();
    require(descriptor_.number >= 0);
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  Draft(Draft&&) = delete;
  Draft& operator=(Draft&&) = delete;
  ~Draft() {
    if (!path_.empty()) unlink(path_.c_str());
  }

  /// So that a save that the user has hidden from others stays hidden.
  void keep_mode_of(const fs::path& target) const {
    struct stat old {};
    if (stat(target.c_str(), &old) != 0) return;
    require(fchmod(descriptor_.number, old.st_mode & permission_bits) == 0);
  }

  /// Returns once the content is on the disk.
  void write(std::span<const std::string_view> content) const {
    for (std::string_view piece : content) {
      while (!piece.empty()) {
        const ssize_t written = ::write(descriptor_.number, piece.data(), piece.size());
        require(written > 0 || (written < 0 && errno == EINTR));
        piece.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
      }
    }
    require(fsync(descriptor_.number) == 0);
  }

  void replace(const fs::path& target) {
    require(close(std::exchange(descriptor_.number, -1)) == 0);
    fs::rename(path_, target);
    path_.clear();
  }

 private:
  fs::path path_;
  Descriptor descriptor_{-1};
};

/// Removes the drafts of the target that processes which are gone left behind when they were
/// killed: one that is still alive may be writing its own. Only a writer that numbers its
/// processes as this one does can be asked after: another machine's, or a sandboxed copy's, is
/// taken as gone once its draft has lain untouched for long.
void sweep_drafts(const fs::path& target, std::uint64_t numbering) noexcept try {
  const std::string prefix = target.filename().string() + ".";
  const auto abandoned_before = fs::file_time_type::clock::now() - abandoned_draft_age;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".new")) continue;
    const std::optional<DraftName> draft = draft_name(std::string_view(name).substr(prefix.size()));
    if (!draft) continue;
    const bool is_gone = draft->numbering == numbering
                             ? kill(draft->writer, 0) != 0 && errno == ESRCH
                             : entry.last_write_time(error) < abandoned_before && !error;
    if (is_gone) fs::remove(entry.path(), error);
  }
} catch (const std::exception&) {
  // A draft left behind is only clutter, and the save itself is whole.
}

}  // namespace

fs::path landing_place(const fs::path& file) {
  fs::path place = file;
  std::error_code error;
  for (int link = 0; link < most_links && fs::is_symlink(place, error); ++link) {
    place = place.parent_path() / fs::read_symlink(place);
  }
  return fs::absolute(place);
}

void make_folders(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  make_folders(folder.parent_path());
  if (mkdir(folder.c_str(), new_folder_mode) != 0) {
    require(errno == EEXIST);
    if (!fs::is_directory(folder, error)) throw std::system_error(ENOTDIR, std::generic_category());
    return;
  }
  sync_folder(folder.parent_path());
}

void replace_at(const fs::path& place, std::span<const std::string_view> content) {
  struct stat old {};
  if (lstat(place.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) throw std::system_error(not_a_plain_file());
  } else {
    require(errno == ENOENT);
  }
  const fs::path folder = place.parent_path();
  make_folders(folder);
  // Asked once a write and never kept: a copy of the game may be forked into other numbers.
  const std::uint64_t numbering = process_numbering();
  Draft draft(place, numbering);
  draft.keep_mode_of(place);
  draft.write(content);
  draft.replace(place);
  sync_folder(folder);
  sweep_drafts(place, numbering);
}

}  // namespace vusk
