#pragma once

#include "game/state/order.hpp"
#include "game/state/world.hpp"

namespace vusk {

/// Turns the back key into the pause flag, and opens one panel for each pause.
struct PauseControl : Object {
  static constexpr int rank = ranks::pause;

  void create(World& world);
  void begin_step(World& world);
  void key_press(World& world, Key key);
  void step(World& world);
};

inline constexpr Plain<PauseControl> controller_pause;

}  // namespace vusk
