// Start-up, loading, frame time and memory in the real window. scripts/benchmark runs it, with the
// time of its launch, in seconds since 1970, as its argument.
#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "benchmarks/busiest_level.hpp"
#include "game/foresight.hpp"
#include "names/art/logo.hpp"
#include "names/rooms/level_select.hpp"
#include "names/rooms/start.hpp"
#include "runtime/program.hpp"
#include "runtime/sdl/host.hpp"

namespace vusk {
namespace {

// The system clock is used because the launch time passed in counts from 1970 too; a steady clock
// has no such fixed origin.
double seconds_now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// A line of the process's status: "VmRSS:" is the memory in use, and "VmHWM:" its peak.
double megabytes(std::string_view field) {
  // Read word by word: the number follows its field name. A missing field, or a system without
  // this file, gives 0.
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kibibytes;
  }
  // The file counts in units of 1024 bytes, the result in millions of bytes: 500000 becomes 512.
  return kibibytes * 1024 / 1e6;
}

/// From ordering a room change to having shown the new room.
double milliseconds_to_enter(Host& host, World& world, Room room) {
  const double began = seconds_now();
  world.go_to(room);
  host.step();
  host.show();
  return (seconds_now() - began) * 1000;
}

// The room is entered before the clocks start, so its loading is left out of the frame times.
// Pages loaded later, during the run, show up as the difference in the count.
void measure_frames(Host& host, World& world, Room room, bool runs) {
  constexpr int frames = 10 * steps_per_second;
  milliseconds_to_enter(host, world, room);
  const std::size_t pages = host.pages_loaded();
  // This clock counts processor time, while began below counts elapsed time, which includes
  // waiting.
  const std::clock_t processor_before = std::clock();
  const double began = seconds_now();
  for (int i = 0; i < frames; ++i) {
    if (runs) keep_running(world, room);
    host.run_frame();
  }
  const double processor_ms =
      static_cast<double>(std::clock() - processor_before) * 1000 / CLOCKS_PER_SEC;
  fmt::print(
      "{}: {:.1f} frames a second, {:.2f} ms of processor time a frame, {} pages loaded meanwhile, "
      "{:.0f} MB in use\n",
      room.name, frames / (seconds_now() - began), processor_ms / frames,
      host.pages_loaded() - pages, megabytes("VmRSS:"));
  // keep_running presses keys and never releases the right one, so they are let go here before the
  // next measurement.
  world.input.let_go();
}

void tour_all_levels(Host& host, World& world) {
  double slowest_entry = 0;
  double slowest_restart = 0;
  double most_memory = 0;
  for (const Level level : all_levels()) {
    // Leaving for the level select first makes the next entry a real change of room. The entry
    // after that goes to the same room again, and is timed as a restart.
    milliseconds_to_enter(host, world, rooms::level_select);
    slowest_entry = std::max(slowest_entry, milliseconds_to_enter(host, world, level.room()));
    world.audio.stop(level.track());
    slowest_restart = std::max(slowest_restart, milliseconds_to_enter(host, world, level.room()));
    most_memory = std::max(most_memory, megabytes("VmRSS:"));
    world.audio.stop(level.track());
  }
  fmt::print(
      "tour of 36 levels: slowest entry {:.0f} ms, slowest restart {:.1f} ms, at most {:.0f} MB "
      "in a level, {:.0f} MB at the end\n",
      slowest_entry, slowest_restart, most_memory, megabytes("VmRSS:"));
}

void measure(double launched) {
  const Catalog catalog(data_folder(), named_assets);
  Window window(catalog, {.title = "Vusk", .icon = sprite_window_icon});
  World world = start_game(catalog, {.display = window.display()});
  Host host(window, world, [&](DrawList& list) { foresee_pictures(world, list); });
  fmt::print("first frame and sound: {:.0f} ms after launch\n", (seconds_now() - launched) * 1000);

  measure_frames(host, world, rooms::start, false);
  measure_frames(host, world, busiest_room(catalog), true);
  // Each tour prints its memory at the end, so comparing the three lines shows whether it keeps
  // growing.
  for (int tour = 0; tour < 3; ++tour) tour_all_levels(host, world);
  fmt::print("peak memory, loading included: {:.0f} MB\n", megabytes("VmHWM:"));
}

}  // namespace
}  // namespace vusk

int main(int argc, char** argv) {
  return vusk::run_program("vusk-window-benchmark", 1, [&] {
    // Without an argument the time counts from here, so the start of the process is not included.
    // Text that is no number makes stod throw, inside run_program.
    vusk::measure(argc > 1 ? std::stod(argv[1]) : vusk::seconds_now());
    return 0;
  });
}
