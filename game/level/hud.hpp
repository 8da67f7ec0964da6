#pragma once

#include "game/state/world.hpp"

namespace vusk {

/// What the run controller noted in its last step. It stands still during a pause.
struct HudState {
  double tempscore = 0;
  bool press_left = false;
  bool press_right = false;
  bool press_up = false;
  bool press_fire = false;
};

void draw_hud(Canvas& canvas, const World& world, const HudState& state);

}  // namespace vusk
