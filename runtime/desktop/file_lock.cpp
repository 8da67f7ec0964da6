#include "runtime/desktop/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace vusk {

namespace {

constexpr mode_t new_file_mode = 0666;  // Less the user's umask, as for any new file.

}  // namespace

// Read only, which is enough for the lock: another account that shares the save may then take it
// too. Opened anew each time, since a lock belongs to one opening and so would be shared with
// whatever shares that.
FileLock::FileLock(const std::filesystem::path& file)
    : lock_(open(std::filesystem::path(file).concat(".lock").c_str(),
                 O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, new_file_mode)) {
  if (lock_.number < 0) throw std::system_error(errno, std::generic_category());
  while (flock(lock_.number, LOCK_EX) != 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

}  // namespace vusk
