#pragma once

#include <algorithm>

#include "game/game.hpp"
#include "game/state/level.hpp"

namespace vusk {

/// The level with the most placed in it.
inline Room busiest_room(const Catalog& catalog) {
  World world = start_game(catalog, {});
  const auto crowd = [&](Level level) {
    world.enter(level.room());
    return world.map().placements.size();
  };
  return std::ranges::max(all_levels(), {}, crowd).room();
}

/// Called before each step: the hero runs and jumps, and starts anew when his lives are gone.
inline void keep_running(World& world, Room level) {
  if (world.room() != level) world.enter(level);
  world.input.press(Key::right);
  world.steps_run() % 24 < 12 ? world.input.press(Key::up) : world.input.release(Key::up);
}

}  // namespace vusk
