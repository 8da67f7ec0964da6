/*
 * Sets a hazard up from its kind, then takes health from the hero in each unpaused step in which
 * they overlap.
 */
#include "game/level/hazards.hpp"

#include "game/level/hero.hpp"
#include "names/paths.hpp"

namespace vusk {
namespace {

constexpr double travel_px_per_step = 4;

}  // namespace

void Hazard::create(World& world) {
  sprite = kind_.sprite;
  animation_speed = kind_.animation_speed;
  if (kind_.travels) {
    path = PathFollower(world.catalog()[path_vertical0], position(), travel_px_per_step);
  }
}

void Hazard::step(World& world) {
  if (world.paused()) return;
  if (kind_.flips_at_ends && !between(0, path.position(), 1)) vertical_scale = -vertical_scale;
  Hero* hero = world.find<Hero>();
  // There is no hero while he is still rising.
  if (hero == nullptr || !world.overlaps(*this, *hero)) return;
  // `object_path1` takes 10 a step from an ordinary hero, but 5 from one who runs by himself.
  const double damage = hero->kind.runs_by_itself ? kind_.bonus_hero_damage : kind_.damage;
  if (damage > 0) hero->hurt(world, damage);
}

}  // namespace vusk
