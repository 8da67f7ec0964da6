// A room saved in Tiled with no edit is the same room, and its file keeps its lines, so that a
// contributor's diff holds only the change meant.
#include <fmt/format.h>

#include <sstream>

#include "game/game.hpp"
#include "runtime/room_map.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;

/// The map's next free ids, which Tiled corrects after an object that was added by hand.
constexpr int most_changed_lines = 1;
constexpr Size display{1920, 1080};

// fmt writes a double with as many digits as it needs to be read back exactly, so even a tiny
// shift of an edge changes the text.
std::string describe(const Box& box) {
  return fmt::format("{} {} {} {}", box.left, box.top, box.right, box.bottom);
}

/// All that the game reads from a map, a line for each thing.
std::string describe(const RoomMap& map) {
  // Two maps are compared through this text alone, so a field added to RoomMap goes unchecked
  // until it is written here too. Items keep the map's own order, and a mere reordering therefore
  // counts as a difference.
  std::string text = fmt::format("{} x {}, sky {} {} {}\n", map.size.width, map.size.height,
                                 map.sky.red, map.sky.green, map.sky.blue);
  for (const BackgroundLayer& layer : map.layers) {
    text += fmt::format("layer {} offset {} sinks {} upward {} covers {}\n",
                        catalog()[layer.sprite].name, layer.offset_y, layer.sink_rate,
                        layer.repeats_upward, layer.covers_display);
  }
  for (const Placement& placed : map.placements) {
    text += fmt::format("{} at {}, {} mirrored {} look {}\n", placed.object->name, placed.at.x,
                        placed.at.y, placed.mirrored, static_cast<int>(placed.look));
  }
  for (const Box& wall : map.walls) text += "wall " + describe(wall) + "\n";
  // The different prefix matters: a wall that moved from one list to the other would otherwise be
  // hard to tell from one that stayed.
  for (const Box& wall : map.plain_walls) text += "plain wall " + describe(wall) + "\n";
  for (const Tiling& piece : map.ground) {
    text += fmt::format("ground {} {} at {}, {} every {}, {} in {}\n", catalog()[piece.sprite].name,
                        piece.frame, piece.anchor.x, piece.anchor.y, piece.period.x, piece.period.y,
                        describe(piece.area));
  }
  for (const auto* list : {&map.scenery, &map.foreground}) {
    for (const Scenery& scenery : *list) {
      // Both lists hold the same type, so the list's address tells which of them is being written.
      text +=
          fmt::format("{} {} at {}, {} mirrored {}\n", list == &map.scenery ? "behind" : "over",
                      catalog()[scenery.sprite].name, scenery.at.x, scenery.at.y, scenery.mirrored);
    }
  }
  return text;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the line break, so a file with a final newline and one without it give the same
  // lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// The lines of `saved` that differ from those of `kept`, at the same place.
std::vector<std::string> changed_lines(const std::string& kept, const std::string& saved) {
  const std::vector<std::string> before = lines_of(kept);
  const std::vector<std::string> after = lines_of(saved);
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    const std::string was = i < before.size() ? before[i] : "(none)";
    const std::string is = i < after.size() ? after[i] : "(none)";
    if (was != is) changed.push_back(fmt::format("line {}: {}  becomes  {}", i + 1, was, is));
  }
  return changed;
}

std::vector<fs::path> all_maps() {
  std::vector<fs::path> maps;
  for (const char* folder : {"assets/rooms", "tests/maps"}) {
    for (const auto& entry : fs::directory_iterator(source_path(folder))) {
      // Folders also hold other files, and subfolders are not searched. The order does not matter,
      // since each map is checked on its own.
      if (entry.path().extension() == ".tmx") maps.push_back(entry.path());
    }
  }
  return maps;
}

TEST(AllRooms, KeepTheirLevelAndTheirLinesThroughASaveInTiled) {
  // The shell returns a nonzero status when the command is not found, and the test is then skipped
  // instead of failing.
  if (std::system("command -v tiled >/dev/null") != 0) {
    GTEST_SKIP() << "Tiled is not installed: it is among the packages of scripts/test-packages.txt";
  }
  const ScratchFile scratch("saved");
  // ScratchFile supplies the path, and the directory is made here to receive the copies.
  fs::create_directory(scratch.path);
  for (const fs::path& map : all_maps()) {
    SCOPED_TRACE(map.filename());
    // Maps of the same name in the two folders would share this path, which does no harm because
    // each copy is compared before the next export.
    const fs::path copy = scratch.path / map.filename();
    // The offscreen platform lets Tiled run without a display, and the quotes keep a path with
    // spaces in one piece.
    const std::string command =
        fmt::format("QT_QPA_PLATFORM=offscreen tiled --export-map tmx '{}' '{}' 2>/dev/null",
                    map.string(), copy.string());
    // Without a copy there is nothing to compare, so this ends the test, while the checks below
    // let the remaining maps go on.
    ASSERT_EQ(std::system(command.c_str()), 0) << "Tiled cannot save it";

    const std::vector<std::string> changed = changed_lines(read_text(map), read_text(copy));
    EXPECT_LE(changed.size(), most_changed_lines)
        << "Tiled rewrites these lines:\n  " << fmt::format("{}", fmt::join(changed, "\n  "));
    // One changed line is tolerated in the file, but none in what the game reads, so that line
    // cannot hide a change to the room. Both loads use the same rules and display, which leaves
    // the file as the only source of a difference.
    const std::vector<std::string> differences =
        changed_lines(describe(load_room_map(map, catalog(), game_rules(), display)),
                      describe(load_room_map(copy, catalog(), game_rules(), display)));
    EXPECT_THAT(differences, testing::IsEmpty()) << "the game reads another room from the copy";
  }
}

}  // namespace
}  // namespace vusk
