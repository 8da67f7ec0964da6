/*
 * Checks the maps of level rooms, starts and stops their music, and tells bonus levels from the
 * others. `start_level` puts the level's number into `global.curlevel`, from which `current_level`
 * later finds the track to stop. `is_bonus_room` goes by the room instead, and so does not wait
 * for that number.
 */
#include "game/level/level_room.hpp"

#include <algorithm>

#include "names/sounds/sound_damage.hpp"
#include "runtime/asset_error.hpp"

namespace vusk {

void check_level_map(const RoomMap& map) {
  constexpr std::array<std::string_view, 4> needed{"controller_11", "controller_pause",
                                                   "object_checkpoint", "object_level_end"};
  const auto is_placed = [&](std::string_view name) {
    return std::ranges::any_of(
        map.placements, [&](const Placement& placed) { return placed.object->name == name; });
  };
  // A room with neither a level's name nor any of the four passes as no level. One that holds just
  // an `object_checkpoint` goes on to the loop and is refused for `controller_11`, the first name
  // it lacks.
  if (!Level::in_room({map.name}) && std::ranges::none_of(needed, is_placed)) return;
  for (const std::string_view name : needed) {
    if (!is_placed(name)) throw AssetError(map.file, "a level needs its " + std::string(name));
  }
}

void start_level(World& world, Level level) {
  // Set before the music is asked about, so that the number is right with the music off too.
  world.global.curlevel = level.number();
  if (world.music_on()) world.audio.loop(level.track());
}

void stop_level_music(World& world) {
  if (const auto level = current_level(world.global)) world.audio.stop(level->track());
  world.audio.stop(sound_damage);
}

bool is_bonus_room(const World& world) {
  const auto level = Level::in_room(world.room());
  return level && level->is_bonus();
}

bool plays_bonus_level(const Global& global) {
  const auto level = current_level(global);
  return level && level->is_bonus();
}

}  // namespace vusk
