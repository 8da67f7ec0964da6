/*
 * Runs an enemy that patrols, settles its corpse and tests contact like the others, then steers by
 * the hero's place and picks a sprite to match its speed.
 */
#include "game/enemies/chaser.hpp"

namespace vusk {

Chaser::Chaser(const ChaserKind& kind) : Enemy(kind.death, kind.contact), kind_(kind) {
  sprite = kind.walk;
  movespeed = kind.movespeed;
  animation_speed = kind.animation_speed;
}

void Chaser::step(World& world) {
  if (world.paused()) return;
  walk(world);
  settle_corpse(world);
  meet_hero_and_weapons(world);
  remove_if_left_behind(world);
  // This comes last and only for the living: a new sprite on an enemy knocked out above would make
  // `alive()` true again.
  if (alive()) chase(find_ordinary_hero(world));
}

void Chaser::chase(const Hero* hero) {
  if (hero != nullptr) {
    const double speed = kind_.sprint ? kind_.sprint->speed : kind_.movespeed;
    const bool engaged = close_in_on(*hero, kind_.range_px, speed);
    if (!engaged && kind_.sprint) movespeed = kind_.sprint->fallback_speed;
  }
  sprite = sprite_for_speed();
}

Sprite Chaser::sprite_for_speed() const {
  if (kind_.sprint && movespeed == kind_.sprint->speed) return kind_.sprint->sprite;
  return movespeed == 0 ? Sprite(kind_.idle) : Sprite(kind_.walk);
}

}  // namespace vusk
