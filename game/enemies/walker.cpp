/*
 * Runs the plainest enemy: move, settle the corpse, clear it, then test contact, so one knocked
 * out now starts dying in the next step.
 */
#include "game/enemies/walker.hpp"

namespace vusk {

Walker::Walker(const WalkerKind& kind) : Enemy(kind.death, kind.contact) {
  sprite = kind.walk;
  movespeed = kind.movespeed;
  animation_speed = kind.animation_speed;
  if (kind.floats) grav = 0;
  if (kind.starts_left) turn();
}

void Walker::step(World& world) {
  if (world.paused()) return;
  walk(world);
  settle_corpse(world);
  remove_if_left_behind(world);
  meet_hero_and_weapons(world);
}

}  // namespace vusk
