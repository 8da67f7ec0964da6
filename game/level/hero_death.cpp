/*
 * Plays out a hero's death. The corpse drops to the ground and holds its last picture, while the
 * soul takes the life at once, rises out of the room, and then restarts it or ends the game.
 */
#include "game/level/hero_death.hpp"

#include "game/level/level_room.hpp"
#include "game/level/movement.hpp"
#include "game/level/run_controller.hpp"
#include "game/state/saved.hpp"
#include "names/music/sound_die.hpp"
#include "names/rooms/level_fail.hpp"

namespace vusk {
namespace {

constexpr double corpse_gravity = 0.2;
constexpr double soul_px_per_step = 8;

}  // namespace

void Corpse::create(World& world) {
  sprite = kind_.sprite;
  animation_speed = kind_.animation_speed;
  facing = hero_facing(world);
}

void Corpse::step(World& world) {
  if (world.paused()) return;
  if (equal(frame, kind_.last_frame)) animation_speed = 0;
  fall(vsp_, corpse_gravity);
  move_until_wall(world, *this, downward, vsp_);
}

void Soul::create(World& world) {
  world.play_effect(sound_die);
  facing = hero_facing(world);
  world.global.lives_left -= 1;
  // Must follow the subtraction, so that the smaller count is what gets stored.
  store_lost_life(world);
}

void Soul::step(World& world) {
  if (world.paused()) return;
  y -= soul_px_per_step;
  // From a height of 400 the soul leaves on its 51st step, at -8.
  if (at_least(y, 0)) return;
  stop_level_music(world);
  if (less(world.global.lives_left, 1)) {
    world.go_to(rooms::level_fail);
  } else {
    world.restart_room();
  }
}

}  // namespace vusk
