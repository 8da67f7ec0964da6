// Linked into every test program. The tests run Tiled, the game and its sound and graphics
// libraries, which keep settings, caches and cookies in the home folder: they all get one of the
// build's own instead, before anything else starts.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const bool home_is_the_tests_own = [] {
  const std::filesystem::path home = VUSK_TEST_HOME;
  for (const auto& [variable, folder] : {std::pair{"HOME", home},
                                         {"XDG_CONFIG_HOME", home / ".config"},
                                         {"XDG_CACHE_HOME", home / ".cache"},
                                         {"XDG_DATA_HOME", home / ".local/share"},
                                         {"XDG_STATE_HOME", home / ".local/state"}}) {
    std::filesystem::create_directories(folder);
    ::setenv(variable, folder.c_str(), 1);
  }
  return true;
}();

}  // namespace
