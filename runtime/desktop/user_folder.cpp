#include "runtime/desktop/user_folder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace vusk {
namespace {

namespace fs = std::filesystem;

/// The folder that a variable names. An empty or relative one is ignored, as the desktop's rules
/// say, rather than taken from wherever the game was started.
std::optional<fs::path> absolute_folder(const char* variable) {
  const char* value = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe): read at the start.
  if (value == nullptr || !fs::path(value).is_absolute()) return std::nullopt;
  return fs::path(value);
}

/// Where the system says that the user lives, whatever the environment says.
std::optional<fs::path> account_home() {
  passwd account{};
  passwd* found = nullptr;
  std::vector<char> strings(16384);
  if (getpwuid_r(getuid(), &account, strings.data(), strings.size(), &found) != 0 ||
      found == nullptr || account.pw_dir == nullptr || !fs::path(account.pw_dir).is_absolute()) {
    return std::nullopt;
  }
  return fs::path(account.pw_dir);
}

}  // namespace

fs::path user_folder(const char* application) {
  if (const std::optional<fs::path> data = absolute_folder("XDG_DATA_HOME")) {
    return *data / application;
  }
  std::optional<fs::path> home = absolute_folder("HOME");
  if (!home) home = account_home();
  // An account without a home has one such as /nonexistent, which is not to be made.
  std::error_code error;
  if (!home || home->lexically_normal() == home->root_path() || !fs::is_directory(*home, error)) {
    return {};
  }
  return *home / ".local" / "share" / application;
}

}  // namespace vusk
