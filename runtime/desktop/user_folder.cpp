#include "runtime/desktop/user_folder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace vusk {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t account_record_bytes = 16384;  // Room for the strings of an account.

/// The folder that a variable names. An empty or relative one is ignored, as the desktop's rules
/// say, rather than taken from wherever the game was started.
std::optional<fs::path> absolute_folder(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || !fs::path(value).is_absolute()) return std::nullopt;
  return fs::path(value);
}

/// Where the system says that the user lives, whatever the environment says.
std::optional<fs::path> account_home() {
  passwd account{};
  passwd* found = nullptr;
  std::vector<char> strings(account_record_bytes);
  if (getpwuid_r(getuid(), &account, strings.data(), strings.size(), &found) != 0 ||
      found == nullptr || account.pw_dir == nullptr || !fs::path(account.pw_dir).is_absolute()) {
    return std::nullopt;
  }
  return fs::path(account.pw_dir);
}

/// The root holds the whole system, and no folder of the game's is made there.
bool is_root(const fs::path& folder) { return folder.lexically_normal() == folder.root_path(); }

/// A home that folders may be made in: an account without one has one such as /nonexistent.
bool is_usable(const std::optional<fs::path>& home) {
  std::error_code error;
  return home && !is_root(*home) && fs::is_directory(*home, error);
}

}  // namespace

fs::path user_folder(const char* application) {
  if (const std::optional<fs::path> data = absolute_folder("XDG_DATA_HOME");
      data && !is_root(*data)) {
    return *data / application;
  }
  // A home that the environment names is the home: if it is a file, or missing, there is none to
  // save in, rather than one elsewhere that the user did not name.
  std::optional<fs::path> home = absolute_folder("HOME");
  if (!home) home = account_home();
  if (!is_usable(home)) return {};
  return *home / ".local" / "share" / application;
}

}  // namespace vusk
