/*
 * Runs an enemy that walks up to the hero, stops at a set distance and attacks from there. Each
 * step moves it by the sprite chosen in the step before, settles and tests contact, and then, if
 * it still lives, sets speed, sprite and trigger in that order, because each depends on the one
 * before.
 */
#include "game/enemies/following_attacker.hpp"

#include "game/level/run_controller.hpp"

namespace vusk {
namespace {

constexpr double attack_depth_px = 230;

/// It goes by the hero's proxy, which keeps his last place after his death and the level's end.
bool can_reach_hero(const World& world, const Instance& attacker) {
  const Instance* proxy = world.find_even_deactivated<RunController>();
  if (proxy == nullptr) return false;
  // An attacker at y 100 reaches a proxy from y 100 down to y 330.
  return at_least(proxy->y, attacker.y) && at_most(proxy->y, attacker.y + attack_depth_px);
}

}  // namespace

FollowingAttacker::FollowingAttacker(const FollowingAttackerKind& kind)
    : Enemy(kind.death, kind.contact), kind_(kind) {
  sprite = kind.walk;
  movespeed = kind.movespeed;
  animation_speed = kind.animation_speed;
}

void FollowingAttacker::step(World& world) {
  if (world.paused()) return;
  if (sprite == kind_.attack) {
    drop(world);
  } else {
    walk(world);
  }
  settle_corpse(world);
  meet_hero_and_weapons(world);
  remove_if_left_behind(world);
  if (!alive()) return;
  approach(find_ordinary_hero(world));
  choose_sprite(world);
  trigger_.work(world, *this, kind_.gun, sprite == kind_.attack);
}

void FollowingAttacker::approach(const Hero* hero) {
  if (hero == nullptr) return;
  const double distance = distance_in_x(*this, *hero);
  if (at_least(distance, kind_.range_px)) return;
  // With the default distances, a hero 500 away is approached and one 300 away stops it. At 800
  // the return above leaves the speed as it was.
  movespeed = greater(distance, kind_.stop_distance_px) ? kind_.movespeed : 0;
  face(*hero);
}

void FollowingAttacker::choose_sprite(const World& world) {
  if (movespeed != 0) {
    sprite = kind_.walk;
  } else if (!can_reach_hero(world, *this)) {
    sprite = kind_.idle;
  } else {
    sprite = kind_.attack;
    animation_speed = kind_.attack_animation_speed;
  }
}

}  // namespace vusk
