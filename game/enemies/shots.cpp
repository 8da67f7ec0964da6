/*
 * Moves and ends the things that enemies fire and drop. Bullets and bombs have no separate state
 * flag: the sprite tells flight from explosion, and the last frame of the explosion removes them.
 * A dropper makes bombs, which then run on their own.
 */
#include "game/enemies/shots.hpp"

#include "game/level/hero.hpp"
#include "game/state/frame_test.hpp"
#include "names/art/level/shots.hpp"

namespace vusk {
namespace {

constexpr double bullet_damage = 20;
constexpr double bomb_damage = 200;
constexpr double dropper_range_px = 258;

}  // namespace

void Bullet::create(World& /*world*/) {
  sprite = kind_.flies;
  animation_speed = 0.5;
}

void Bullet::step(World& world) {
  if (world.paused()) return;
  if (has_hit() && past_last_frame.holds(world, *this)) remove();
  Hero* hero = find_ordinary_hero(world);
  if (hero == nullptr) return;
  if (has_hit()) {
    // The damage was dealt once, at the hit. While the explosion plays, the hero only goes on
    // looking hurt.
    hero->look_hurt();
  } else if (world.overlaps(*this, *hero)) {
    hero->hurt(world, bullet_damage);
    sprite = kind_.explodes;
    motion.speed = 0;
  }
}

void Bomb::create(World& /*world*/) {
  sprite = kind_.falls;
  animation_speed = 0.05;
}

void Bomb::step(World& world) {
  if (world.paused()) return;
  if (sprite == kind_.falls) {
    fall(vsp_, kind_.grav);
    if (move_until_wall(world, *this, downward, vsp_)) explode();
  }
  if (is_below_room(world, *this)) remove();
  // The sprite is tested again because the fall above may have set it off. A bomb that lands in
  // this step therefore returns before it can hurt the hero.
  if (sprite != kind_.falls) {
    if (past_last_frame.holds(world, *this)) remove();
    return;
  }
  Hero* hero = find_ordinary_hero(world);
  if (hero != nullptr && world.overlaps(*this, *hero)) {
    hero->hurt(world, bomb_damage);
    explode();
  }
}

void Bomb::explode() {
  sprite = sprite_bomb1_explodes;
  motion.speed = 0;
}

void BombDropper::step(World& world) {
  const Hero* hero = find_ordinary_hero(world);
  if (world.paused() || hero == nullptr) return;
  const bool is_near = between(0, distance_in_x(*this, *hero), dropper_range_px);
  // Only the change from far to near drops a bomb, so a hero who stays near gets no second one.
  if (is_near && !hero_was_near_) world.create(object_bomb1_idle, position());
  hero_was_near_ = is_near;
}

}  // namespace vusk
