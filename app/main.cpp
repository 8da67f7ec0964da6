// Wires the desktop to the game.
#include <CLI/CLI.hpp>
#include <random>

#include "game/foresight.hpp"
#include "game/game.hpp"
#include "names/art/logo.hpp"
#include "runtime/desktop/notification_file.hpp"
#include "runtime/desktop/save_file.hpp"
#include "runtime/desktop/user_folder.hpp"
#include "runtime/program.hpp"
#include "runtime/sdl/host.hpp"
#include "runtime/sdl/system.hpp"

namespace vusk {
namespace {

// Declaration order matters: the world is handed pointers to the save, notifications, calendar and
// browser, and the host is built on the window and the world. Locals are destroyed in reverse, so
// what a later object uses outlives it.
void play(bool fullscreen) {
  const Catalog catalog(data_folder(), named_assets);
  Window window(catalog, {.title = "Vusk", .icon = sprite_window_icon, .fullscreen = fullscreen});

  // Without a home the game is kept in memory only, rather than written wherever it was started.
  const std::filesystem::path folder = user_folder("vusk");
  // With an empty folder the two paths below would be bare file names, relative to the working
  // directory, so this flag swaps both files for idle services.
  const bool has_folder = !folder.empty();
  if (!has_folder) fmt::print(stderr, "vusk: no home folder to save in: progress is not kept\n");
  SaveFile save(folder / "game_variables.ini");
  NotificationFile notifications(folder / "notifications.json");
  SystemCalendar calendar;
  SystemBrowser browser;
  World world =
      start_game(catalog,
                 {.display = window.display(),
                  .language = preferred_language(),
                  .seed = std::random_device{}()},
                 {.save = has_folder ? &save : idle_service<SaveMedium>(),
                  .calendar = &calendar,
                  .notifications = has_folder ? &notifications : idle_service<Notifications>(),
                  .browser = &browser});

  Host host(window, world, [&](DrawList& list) { foresee_pictures(world, list); });
  // The body is empty because run_frame does all the work of a turn; the loop ends once it returns
  // false.
  while (host.run_frame()) {
  }
}

int run(int argc, char** argv) {
  bool fullscreen = false;
  CLI::App app{"Vusk: six hungry travellers run and jump their way home through time."};
  app.set_version_flag("--version", "Vusk " VUSK_VERSION);
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  // This macro returns from run by itself on a bad argument, and after --help or --version, so no
  // window opens then.
  CLI11_PARSE(app, argc, argv);
  play(fullscreen);
  return 0;
}

}  // namespace
}  // namespace vusk

int main(int argc, char** argv) {
  return vusk::run_program("vusk", 1, [&] { return vusk::run(argc, argv); });
}
