#include "game/enemies/flyer.hpp"

namespace vusk {
namespace {

constexpr double range_px = 750;
constexpr Point station{300, 100};  // Beside the hero on the flyer's own side, and above him.
constexpr double aim_leeway_px = 20;

}  // namespace

Flyer::Flyer(const FlyerKind& kind) : Enemy(kind.death, kind.contact), kind_(kind) {
  sprite = kind.walk;
  animation_speed = 0.2;
}

void Flyer::step(World& world) {
  if (world.paused()) return;
  if (!alive()) pay_reward_when_due(world);
  remove_if_left_behind(world);
  if (alive()) fly(world);
  if (alive()) return;
  hold_dying_animation(world);
  if (animation_speed == 0) motion.speed = 0;
}

void Flyer::fly(World& world) {
  // A struck flyer finishes its step: a weapon may hit it too, and its corpse keeps this course.
  const bool stomped = meet_hero(world);
  const bool shot = meet_weapon(world);
  keep_station(find_ordinary_hero(world));
  if (stomped || shot) knock_out(world);
  trigger_.work(world, *this, kind_.gun, sprite == kind_.attack);
}

void Flyer::keep_station(const Hero* hero) {
  if (hero == nullptr || at_least(distance_in_x(*this, *hero), range_px)) {
    motion.speed = 0;
    sprite = kind_.walk;
    return;
  }
  const bool on_target = less(std::abs(hero->y - y - station.y), aim_leeway_px);
  sprite = on_target ? Sprite(kind_.attack) : Sprite(kind_.walk);
  const double side = sign(x - hero->x);
  if (side == 0) return;
  motion.speed = kind_.flyspeed;
  motion.set_direction(
      direction_of(hero->position() + Point{station.x * side, -station.y} - position()));
  face(*hero);
}

}  // namespace vusk
