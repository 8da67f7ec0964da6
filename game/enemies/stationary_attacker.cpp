/*
 * Runs an enemy that holds its place, watches for the hero and switches between idle and attack.
 * `watch` comes last, so movement and trigger use the sprite chosen in the step before.
 */
#include "game/enemies/stationary_attacker.hpp"

namespace vusk {

StationaryAttacker::StationaryAttacker(const StationaryAttackerKind& kind)
    : Enemy(kind.death, kind.contact), kind_(kind) {
  sprite = kind.idle;
  animation_speed = kind.animation_speed;
  if (kind.floats) grav = 0;
}

void StationaryAttacker::step(World& world) {
  if (world.paused()) return;
  if (kind_.rooted) {
    drop(world);
  } else {
    walk(world);
  }
  settle_corpse(world);
  if (kind_.rooted) remove_if_left_behind(world);
  trigger_.work(world, *this, kind_.gun, alive() && sprite != kind_.idle);
  meet_hero_and_weapons(world);
  // Unless rooted, it is cleared only after contact, so a corpse made in this step can go at once
  // if it is already past the view.
  if (!kind_.rooted) remove_if_left_behind(world);
  if (alive()) watch(find_ordinary_hero(world));
}

void StationaryAttacker::watch(const Hero* hero) {
  if (hero == nullptr) return;
  if (has_in_range(*hero, kind_.range_px)) {
    // Hero numbers start at 1, so hero 3 takes entry 2.
    sprite = kind_.attack.at(hero->kind.number - 1);
    animation_speed = kind_.attack_animation_speed.value_or(animation_speed);
    face(*hero);
  } else {
    sprite = kind_.idle;
    if (kind_.calms_down) animation_speed = kind_.animation_speed;
  }
}

}  // namespace vusk
