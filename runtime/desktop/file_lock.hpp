#pragma once

#include <filesystem>

namespace vusk {

/// Holds off every other copy of the game that writes the file, in whatever process or thread,
/// until it is gone: the lock is on a file beside it, which is made if it is missing and stays.
/// It is released however its holder ends, even killed. Throws a std::system_error if it cannot
/// be taken.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  FileLock(FileLock&&) = delete;
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

 private:
  int descriptor_ = -1;
};

}  // namespace vusk
