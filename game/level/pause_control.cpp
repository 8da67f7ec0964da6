#include "game/level/pause_control.hpp"

#include "game/level/hero_death.hpp"
#include "game/level/parallax.hpp"

namespace vusk {

void PauseControl::create(World& world) {
  world.global.pause = 0;
  world.global.ava = 0;
}

void PauseControl::begin_step(World& world) { scroll_background(world); }

void PauseControl::key_press(World& world, Key key) {
  if (key != Key::back) return;
  const bool pauses = equal(world.global.pause, 0) && world.find<Soul>() == nullptr;
  world.global.pause = pauses ? 1 : 0;
}

void PauseControl::step(World& world) {
  if (greater(world.global.ava, 1)) {
    world.global.ava = 0;
  } else if (world.paused() && equal(world.global.ava, 0)) {
    world.global.ava = 1;
    // The panel lives on a higher floor, so it is known here only by its name.
    world.create({world.rules().object_named("controller_pause_draw"), position()});
  }
}

}  // namespace vusk
