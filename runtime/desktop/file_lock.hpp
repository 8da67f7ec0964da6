#pragma once

#include <filesystem>

#include "runtime/descriptor.hpp"

namespace vusk {

/// Holds off every other copy of the game that writes the file, in whatever process or thread,
/// until it is gone: the lock is on a file beside it, which is made if it is missing and stays.
/// It is released however its holder ends, even killed. Throws a std::system_error if it cannot
/// be taken.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);

 private:
  Descriptor lock_;
};

}  // namespace vusk
