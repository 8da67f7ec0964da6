// How fast the game steps when nothing is drawn.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "benchmarks/busiest_level.hpp"
#include "benchmarks/simulation/allocations.hpp"
#include "game/enemies/enemy.hpp"
#include "game/game.hpp"
#include "game/level/pickups.hpp"
#include "game/objects.hpp"
#include "runtime/time.hpp"

namespace vusk {
namespace {

constexpr int floor_y = 2000;
constexpr int pen_px = 320;

// Built on the first call and shared by the benchmarks of this file, so the assets are loaded
// once.
const Catalog& catalog() {
  static const Catalog baked(data_folder(), named_assets);
  return baked;
}

/// A room of pens, 50 walls in all, under as many blocks as make up the number of `walls`.
World pens(int walls) {
  // The process id keeps two runs at the same time from overwriting each other's map.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("vusk-pens-{}.tmx", getpid());
  std::ofstream map(file);
  const auto wall = [&](int x, int y, int width, int height) {
    map << fmt::format(
        R"(<object type="object_simple_wall" x="{}" y="{}" width="{}" height="{}"/>)", x, y, width,
        height);
  };
  map << R"(<map width="1000" height="75" tilewidth="32" tileheight="32"><objectgroup>)";
  wall(0, floor_y, 32000, 400);
  // With the floor, these 49 uprights make the 50 walls, and leave 48 gaps between them.
  for (int i = 0; i < 49; ++i) wall(i * pen_px, floor_y - 200, 32, 200);
  // Rows of 500 blocks. For 5000 walls there are 4950 blocks in 10 rows, the lowest ending at y
  // 1488, above the tops of the uprights at 1800. For 50 walls there are none.
  for (int i = 0; i < walls - 50; ++i) wall(i % 500 * 64, i / 500 * 160, 48, 48);
  map << "</objectgroup></map>";
  // Closing writes out what is still buffered, before enter_map reads the file.
  map.close();
  World world = start_game(catalog(), {});
  world.enter_map(file);
  std::filesystem::remove(file);
  return world;
}

// Index 48 comes back to the first gap, so 1000 bodies stand 20 or 21 to a pen.
Point in_pen(int index) { return {index % 48 * pen_px + 170.0, floor_y - 100}; }

// The first second of steps is not measured, which lets the bodies land. The counter is a total
// over the measured steps, not a figure per step.
void run_steps(benchmark::State& state, World& world) {
  for (int i = 0; i < steps_per_second; ++i) world.step();
  const std::uint64_t before = allocations_so_far();
  for ([[maybe_unused]] auto iteration : state) world.step();
  state.counters["allocations"] = static_cast<double>(allocations_so_far() - before);
}

void bodies_among_walls(benchmark::State& state) {
  World world = pens(static_cast<int>(state.range(1)));
  const ObjectType* walker = world.rules().object_named("object_newyorker1");
  for (int i = 0; i < state.range(0); ++i) world.create({walker, in_pen(i)});
  run_steps(state, world);
}
BENCHMARK(bodies_among_walls)
    ->ArgNames({"bodies", "walls"})
    ->Args({100, 50})
    ->Args({100, 5000})
    ->Args({1000, 50})
    ->Unit(benchmark::kMicrosecond);

/// The hero stands out of everyone's range, so that nothing is fired, killed or collected.
void crowd_of_100_enemies_and_200_pickups(benchmark::State& state) {
  World world = pens(50);
  world.create({world.rules().object_named("object_player1"), {20000, floor_y}});
  // Goes round the object types until 100 enemies stand, making a throwaway instance of each to
  // learn whether it is an Enemy. The inner test of the count stops a round midway.
  for (int placed = 0; placed < 100;) {
    for (const ObjectType& type : all_objects()) {
      if (placed < 100 && dynamic_cast<const Enemy*>(type.make().get()) != nullptr) {
        world.create({&type, in_pen(placed++)});
      }
    }
  }
  for (int i = 0; i < 200; ++i) world.create(object_flesh, {i * 70.0, 1500});
  run_steps(state, world);
}
BENCHMARK(crowd_of_100_enemies_and_200_pickups)->Unit(benchmark::kMicrosecond);

void busiest_level(benchmark::State& state) {
  const Room busiest = busiest_room(catalog());
  World world = start_game(catalog(), {});
  for ([[maybe_unused]] auto iteration : state) {
    keep_running(world, busiest);
    world.step();
  }
  state.SetLabel(std::string(busiest.name));
  // The library multiplies this by the iterations and divides by the time taken: steps that take a
  // hundredth of seconds_per_step show as 100.
  state.counters["times_real_time"] = {seconds_per_step,
                                       benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(busiest_level)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vusk
