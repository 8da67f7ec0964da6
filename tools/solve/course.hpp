// What the solver plays: one of the game's levels, or a map of one's own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/state/level.hpp"
#include "game/state/world.hpp"

namespace vusk {

/// A map of one's own is given by its path. It is entered as vusk-replay's `goto` enters it: as an
/// ordinary level with no room code, named after its file.
struct Course {
  std::optional<Level> level;  ///< None for a map of one's own.
  std::filesystem::path map;   ///< Of a map of one's own, as it was given.

  /// A level's room, such as level_11, or the path of a map, ending in .tmx. Throws if it is
  /// neither, or if there is no such map.
  static Course named(const std::string& room_or_map);

  /// The room's name, or the map file's.
  std::string name() const;
  /// What a replay's `goto` takes.
  std::string entry() const;
  bool is_bonus() const { return level && level->is_bonus(); }
  void enter(World& world) const;

  bool operator==(const Course& other) const { return name() == other.name() && map == other.map; }
};

/// The game's levels, in the order in which they are played.
std::vector<Course> all_courses();

}  // namespace vusk
