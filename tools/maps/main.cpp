// Checks every map of a folder against the game as it is built, and names all the mistakes.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "game/game.hpp"
#include "runtime/program.hpp"
#include "tools/maps/map_check.hpp"

namespace vusk {
namespace {

int run(int argc, char** argv) {
  std::filesystem::path folder = "assets/rooms";
  CLI::App app{"Checks Vusk's maps against the game, and names every mistake in them."};
  app.add_option("folder", folder, "Of the maps")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  std::vector<std::filesystem::path> maps;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".tmx") maps.push_back(entry.path());
  }
  std::ranges::sort(maps);
  const Catalog catalog(data_folder(), named_assets);
  int mistakes = 0;
  int faulty_maps = 0;
  for (const std::filesystem::path& map : maps) {
    const std::vector<std::string> found = map_mistakes(map, catalog, game_rules());
    for (const std::string& mistake : found) fmt::print(stderr, "{}\n", mistake);
    mistakes += static_cast<int>(found.size());
    faulty_maps += found.empty() ? 0 : 1;
  }
  if (mistakes == 0) return 0;
  fmt::print(stderr, "vusk-check-maps: {} {} in {} of the {} maps\n", mistakes,
             mistakes == 1 ? "mistake" : "mistakes", faulty_maps, maps.size());
  return 1;
}

}  // namespace
}  // namespace vusk

int main(int argc, char** argv) {
  return vusk::run_program("vusk-check-maps", 2, [&] { return vusk::run(argc, argv); });
}
