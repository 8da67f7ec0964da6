// How long a room takes to load when its map holds a great many walls.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/game.hpp"
#include "runtime/room_map.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;

constexpr int spacing_px = 200;

/// A lattice of `count` rows and as many columns of thin walls, each of which crosses all the
/// others: the ground has a hole, with its edges and corners, between every four.
void load_a_lattice_of_walls(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const fs::path file = fs::temp_directory_path() / fmt::format("vusk-lattice-{}.tmx", getpid());
  {
    std::ofstream map(file);
    map << R"(<map width="8000" height="8000" tilewidth="32" tileheight="32"><properties>)"
        << R"(<property name="theme" value="jungle"/></properties><objectgroup>)";
    const int length = count * spacing_px;
    for (int i = 0; i < count; ++i) {
      map << fmt::format(
          R"(<object type="object_simple_wall" x="0" y="{0}" width="{1}" height="64"/>)"
          R"(<object type="object_simple_wall" x="{0}" y="0" width="64" height="{1}"/>)",
          i * spacing_px, length);
    }
    map << "</objectgroup></map>";
  }
  const Catalog catalog(data_folder(), named_assets);
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(load_room_map(file, catalog, game_rules(), {1920, 1080}));
  }
  fs::remove(file);
}
BENCHMARK(load_a_lattice_of_walls)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vusk
