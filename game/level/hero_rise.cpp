/*
 * Plays a hero's entrance, with his voice if it is still due, and then puts the hero himself on
 * the same spot.
 */
#include "game/level/hero_rise.hpp"

#include "game/state/saved.hpp"

namespace vusk {

void Rise::create(World& world) {
  sprite = kind_.sprite;
  animation_speed = 0.5;
  const int index = kind_.hero->number - 1;
  if (is_set(world, saved::level_voices.at(index))) world.play_effect(hero_voices.at(index));
}

void Rise::step(World& world) {
  if (world.paused() || !kind_.hands_over.holds(world, *this)) return;
  remove();
  world.create(*kind_.hero, position());
}

}  // namespace vusk
