#pragma once

#include "game/state/level.hpp"
#include "game/state/world.hpp"

namespace vusk {

/// Refuses a level's map that lacks one of the four objects that every level needs. A map is a
/// level's if it is named as one, or holds any of the four.
void check_level_map(const RoomMap& map);

/// A level room's own code.
void start_level(World& world, Level level);

/// Its track, and the hurt loop that may be playing in its place.
void stop_level_music(World& world);

/// Known from the first Create on, when `global.curlevel` is still that of the room before.
bool is_bonus_room(const World& world);

bool plays_bonus_level(const Global& global);

}  // namespace vusk
