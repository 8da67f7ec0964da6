/*
 * Carries out the rules of contact and death that the enemy types share. The sprite is the only
 * mark of life: `knock_out` swaps in the dying sprite, and from the next step the corpse branch
 * slows it to rest and pays the reward once. The types call these methods from their own `step`,
 * in an order that differs between them.
 */
#include "game/enemies/enemy.hpp"

#include "game/level/notices.hpp"
#include "game/level/pickups.hpp"
#include "names/sounds/sound_hit_enemy.hpp"

namespace vusk {
namespace {

constexpr double reward_points = 100;
constexpr int reward_step = 2;
constexpr Point reward_popup_offset{0, -20};

}  // namespace

void Enemy::hold_dying_animation(const World& world) {
  const bool at_rest = death_.hold.holds(world, *this);
  // Without a pace of its own, the corpse keeps the speed that `knock_out` left, so a stop at 0
  // then lasts.
  animation_speed = at_rest ? 0 : death_.animation_speed.value_or(animation_speed);
}

void Enemy::pay_reward_when_due(World& world) {
  if (reward_paid_) return;
  // The animation runs on during a pause and may skip the reward's frame: the hold then pays.
  reward_paid_ = death_.reward ? death_.reward->holds(world, *this) || animation_speed == 0
                               : ++score_count_ == reward_step;
  if (!reward_paid_) return;
  world.global.tscore += reward_points;
  world.create(object_100_points, position() + reward_popup_offset);
  world.create(object_flesh, position());
}

void Enemy::meet_hero_and_weapons(World& world) {
  // A stomp ends the test, so a weapon that overlaps in the same step is not spent.
  if (alive() && (meet_hero(world) || meet_weapon(world))) knock_out(world);
}

bool Enemy::meet_hero(World& world) {
  Hero* hero = find_ordinary_hero(world);
  if (hero == nullptr) return false;
  const double lead = hero->kind.number == 1 ? contact_.hero1_lead_px : 0;
  if (!world.mask_of(*this).moved({dir * lead, 0}).overlaps(world.mask_of(*hero))) return false;

  const double margin = hero->kind.number == 2 ? contact_.hero2_stomp_margin_px : stomp_margin_px;
  // Smaller y is higher. With the enemy at y 100 and a margin of 10, a hero at y 80 who is moving
  // down stomps it; at y 95 he is hurt.
  const bool stomped = less(hero->y, y - margin) && greater(hero->vsp, 0);
  if (stomped) {
    hero->bounce();
  } else {
    hero->hurt(world, contact_.damage);
  }
  return stomped;
}

bool Enemy::meet_weapon(World& world) {
  const Weapon* weapon =
      world.find<Weapon>([&](const Weapon& it) { return world.overlaps(*this, it); });
  if (weapon == nullptr) return false;
  if (death_.weapon_drops_flesh) {
    world.create(object_flesh, {x, y - (weapon->is_blast() ? death_.blast_flesh_height : 0)});
  }
  weapon->spend(world, position());
  return true;
}

void Enemy::knock_out(World& world) {
  sprite = death_.sprite;
  frame = 0;
  animation_speed *= death_.speed_up;
  dir = 0;
  if (death_.falls) grav = usual_gravity;
  world.play_effect(sound_hit_enemy);
}

void Enemy::remove_if_left_behind(const World& world) {
  // Only a corpse is cleared at the left edge of the view. A living enemy may leave it and come
  // back.
  const bool passed = !alive() && less(x, world.camera.view().left);
  if (passed || is_below_room(world, *this)) remove();
}

}  // namespace vusk
