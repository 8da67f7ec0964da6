/*
 * Moves thrown weapons and plays out blasts, which are told apart by a `movespeed` of 0. A weapon
 * takes its facing once, in `create`, so it flies on the same way if the hero turns. Each unpaused
 * step sets its pace and then either flies it or, at a blast's last frame, removes it.
 */
#include "game/level/weapons.hpp"

#include "game/level/effects.hpp"
#include "game/level/movement.hpp"
#include "game/level/run_controller.hpp"

namespace vusk {
namespace {

constexpr double thrown_gravity = 0.1;

}  // namespace

void Weapon::create(World& world) {
  world.play_effect(kind.sound);
  sprite = kind.sprite;
  facing = hero_facing(world);
  // The barrel and the blast take their pace in their first step, one whole frame later.
  if (!kind.last_frame) animation_speed = kind.animation_speed;
}

void Weapon::step(World& world) {
  if (world.paused()) return;
  const bool on_last_frame = kind.last_frame && equal(frame, *kind.last_frame);
  animation_speed = on_last_frame ? 0 : kind.animation_speed;
  if (!is_blast()) {
    fly(world);
  } else if (on_last_frame) {
    remove();
  }
}

void Weapon::spend(World& world, Point at) const {
  // Also keeps blasts away from the call below, which does not test `shatter`:
  // `object_player5_fire` has none, but a kind that moves must set it.
  if (is_blast()) return;
  kind.shatter(world, at);
  world.remove_all(kind);
}

void Weapon::fly(const World& world) {
  // From -2 the speed goes to -1.9, -1.8 and so on, so a weapon climbs about 19 pixels in its
  // first 19 steps before it drops.
  fall(vsp_, thrown_gravity);
  move_to(position() + Point{facing * kind.movespeed, vsp_});
  if (is_below_room(world, *this, out_of_sight_px)) remove();
}

void shatter_bone(World& world, Point at) { world.create(object_crash, at); }
void shatter_barrel(World& world, Point at) { world.create(object_exploded_barrel, at); }

}  // namespace vusk
