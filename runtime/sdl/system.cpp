#include "runtime/sdl/system.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "runtime/sdl/sdl.hpp"

namespace vusk {

std::string preferred_language() {
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language != nullptr ? locales->language : "en";
}

void SystemBrowser::open(std::string_view address) {
  // The desktop's opener prints a page when it finds no browser: one line of the game's is enough.
  // It may take as long as the browser is open, so it is waited for beside the game.
  std::string opener = "xdg-open";  // Writable, as the system's call wants its arguments.
  std::string link(address);
  posix_spawn_file_actions_t quiet{};
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
  std::array<char*, 3> command{opener.data(), link.data(), nullptr};
  pid_t opening = 0;
  const int failure =
      posix_spawnp(&opening, opener.data(), &quiet, nullptr, command.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  std::thread([failure, opening, link = std::move(link)] {
    int status = 0;
    if (failure == 0 && waitpid(opening, &status, 0) == opening && WIFEXITED(status) &&
        WEXITSTATUS(status) == 0) {
      return;
    }
    fmt::print(stderr, "vusk: no browser could open {}\n", link);
  }).detach();
}

}  // namespace vusk
