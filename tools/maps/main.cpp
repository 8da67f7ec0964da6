// Checks maps against the game as it is built, and names all the mistakes in them.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "game/game.hpp"
#include "runtime/program.hpp"
#include "tools/maps/map_check.hpp"

namespace vusk {
namespace {

/// The maps that were named, and those in the folders that were.
std::vector<std::filesystem::path> maps_in(const std::vector<std::filesystem::path>& paths) {
  std::vector<std::filesystem::path> maps;
  for (const std::filesystem::path& path : paths) {
    // A path that is no folder is taken whatever its extension; the .tmx filter holds only for
    // what a folder lists, and folders inside it are not entered. A map that is both named and in
    // a named folder is checked and counted twice.
    if (!std::filesystem::is_directory(path)) {
      maps.push_back(path);
      continue;
    }
    std::vector<std::filesystem::path> in_folder;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (entry.path().extension() == ".tmx") in_folder.push_back(entry.path());
    }
    // directory_iterator gives its entries in no set order, so sorting keeps the report the same
    // from run to run.
    std::ranges::sort(in_folder);
    std::ranges::copy(in_folder, std::back_inserter(maps));
  }
  return maps;
}

int run(int argc, char** argv) {
  // Paths from the command line replace this default, which is relative to the working directory.
  std::vector<std::filesystem::path> paths{"assets/rooms"};
  CLI::App app{"Checks Vusk's maps against the game, and names every mistake in them."};
  app.add_option("maps", paths, "Maps, such as my_level.tmx, and folders of them")
      ->check(CLI::ExistingPath)
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  const std::vector<std::filesystem::path> maps = maps_in(paths);
  const Catalog catalog(data_folder(), named_assets);
  int mistakes = 0;
  int faulty_maps = 0;
  for (const std::filesystem::path& map : maps) {
    const std::vector<std::string> found = map_mistakes(map, catalog, game_rules());
    for (const std::string& mistake : found) fmt::print(stderr, "{}\n", mistake);
    mistakes += static_cast<int>(found.size());
    // Three mistakes in one map and none in another make 3 mistakes in 1 of the 2 maps.
    faulty_maps += found.empty() ? 0 : 1;
  }
  // With no maps at all there are no mistakes either, and the status is 0.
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
