/*
 * Plays pictures that touch nothing: a puff runs through its frames once and goes, while barrel
 * debris falls until it is out of sight below the room. Both hold still during a pause.
 */
#include "game/level/effects.hpp"

#include "game/level/hero.hpp"
#include "game/state/frame_test.hpp"

namespace vusk {
namespace {

constexpr int puff_sound_priority = 2;
constexpr double debris_gravity = 0.5;

}  // namespace

void Puff::create(World& world) {
  sprite = kind_.sprite;
  animation_speed = 0.15;
  if (const Hero* hero = find_ordinary_hero(world)) facing = hero->facing;
  if (kind_.sound) world.play_effect(*kind_.sound, puff_sound_priority);
}

void Puff::step(World& world) {
  if (!world.paused() && past_last_frame.holds(world, *this)) remove();
}

void Debris::create(World& world) {
  sprite = kind_.sprite;
  animation_speed = 0.2;
  // The two smaller pieces run this same method, so without the test they would create more pieces
  // without end.
  if (!is(object_exploded_barrel)) return;
  world.create(object_crash, position());
  world.create(object_exploded_barrel_1, position());
  world.create(object_exploded_barrel_2, position());
}

void Debris::step(World& world) {
  if (world.paused()) return;
  // Holds the last picture for the rest of the fall: frame 6 at 0.2 a step comes after 30 steps.
  if (equal(frame, kind_.last_frame)) animation_speed = 0;
  fall(vsp_, debris_gravity);
  move_to(position() + Point{kind_.hsp, vsp_});
  if (is_below_room(world, *this, out_of_sight_px)) remove();
}

}  // namespace vusk
