/*
 * Turns the text that names a level's room or a map file into a Course, and lets that Course enter
 * a World. The methods name, entry and enter each branch on whether `level` holds a value: with
 * one they use its room, without one the map's path. Text that fits neither throws, so named never
 * returns a half-filled Course.
 */
#include "tools/solve/course.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace vusk {

// The ending alone decides how the text is read, and its case counts: level_11.TMX is looked up as
// a room.
Course Course::named(const std::string& room_or_map) {
  if (room_or_map.ends_with(".tmx")) {
    const std::filesystem::path map = room_or_map;
    if (!std::filesystem::is_regular_file(map)) {
      throw std::runtime_error(room_or_map + ": there is no such map");
    }
    // Its proofs would take the names of the level's own.
    if (Level::in_room({map.stem().string()})) {
      throw std::runtime_error(fmt::format(
          "{}: a map is named after its file, and {} is a level's; name the level to prove it, "
          "or give the map a name of its own",
          room_or_map, map.stem().string()));
    }
    return {.map = map};
  }
  if (const auto level = Level::in_room({room_or_map})) return {*level};
  throw std::runtime_error(room_or_map +
                           " is not a level: name a level's room, such as level_11, or give the "
                           "path of a map, ending in .tmx");
}

// For maps/cave.tmx this is cave, while entry gives the whole path.
std::string Course::name() const {
  return level ? std::string(level->room().name) : map.stem().string();
}

std::string Course::entry() const { return level ? std::string(level->room().name) : map.string(); }

void Course::enter(World& world) const {
  if (level) {
    world.enter(level->room());
  } else {
    world.enter_map(map);
  }
}

std::vector<Course> all_courses() {
  std::vector<Course> courses;
  std::ranges::transform(all_levels(), std::back_inserter(courses),
                         [](Level level) { return Course{level}; });
  return courses;
}

}  // namespace vusk
