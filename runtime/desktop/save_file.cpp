#include "runtime/desktop/save_file.hpp"

#include <fmt/core.h>

#include "runtime/desktop/atomic_file.hpp"
#include "runtime/desktop/file_lock.hpp"
#include "runtime/desktop/file_reading.hpp"

namespace vusk {
namespace {

/// A save holds a few kilobytes of the game's own, and perhaps much more of other programs'. What
/// lies past this is damage, and is not even read, so that the game starts at once whatever the
/// file's size.
constexpr std::size_t largest_save_bytes = std::size_t{64} << 20;

}  // namespace

std::shared_ptr<const SavedLookup> SaveFile::load() {
  try {
    on_disk_.reset();
    read_again();
  } catch (const std::system_error&) {
    read_ = std::make_shared<const IniText>("");
    written_.clear();
  }
  return read_;
}

void SaveFile::read_again() {
  if (on_disk_ && holds(file_, largest_save_bytes, *on_disk_)) return;
  on_disk_.reset();
  bytes_read_ = read_file(file_, largest_save_bytes);
  read_ = std::make_shared<const IniText>(bytes_read_);
  written_.clear();
  on_disk_ = std::vector<std::string_view>{bytes_read_};
}

std::optional<double> SaveFile::stored(std::string_view key) const {
  if (const auto found = written_.find(key); found != written_.end()) return found->second;
  return read_->find(key);
}

bool SaveFile::lay_over(const SavedChanges& changes) {
  bool has_changed = false;
  for (const auto& [key, change] : changes) {
    if (!change.alters(stored(key))) continue;
    written_.insert_or_assign(key, change.value);
    has_changed = true;
  }
  return has_changed;
}

void SaveFile::store(const SavedChanges& changed) {
  for (const auto& [key, change] : changed) unsaved_.insert_or_assign(key, change);
  try {
    // Before the lock, which is made beside the file and so would be beside a device.
    require_plain_or_missing(file_);
    const std::filesystem::path place = landing_place(file_);
    make_folders(place.parent_path());
    const FileLock lock(place);
    // Even if it looks the same, since a file system may keep its times too coarsely to tell.
    read_again();
    if (lay_over(unsaved_)) {
      on_disk_.reset();
      on_disk_ = read_->with(written_, lines_written_);
      replace_at(place, *on_disk_);
      bytes_read_ = {};
    }
    unsaved_.clear();
  } catch (const std::system_error& error) {
    // The file may hold the old text or the new: it is read again next time.
    on_disk_.reset();
    if (std::exchange(has_complained_, true)) return;
    fmt::print(stderr, "{}: progress cannot be saved: {}\n", file_.string(),
               error.code().message());
  }
}

}  // namespace vusk
