/*
 * Moves creatures and lets them harm the bonus hero: in a step they drop or walk, then, if there
 * is a hero, hurt it on contact and snap or follow if that is their habit.
 */
#include "game/level/creatures.hpp"

#include "game/level/hero.hpp"

namespace vusk {
namespace {

using Habit = CreatureKind::Habit;

constexpr double damage_per_step = 2;
constexpr double snap_range_px = 100;
constexpr double follow_range_px = 258;
constexpr double follow_px_per_step = 8;

}  // namespace

void Creature::create(World& /*world*/) {
  sprite = look(kind_.habit == Habit::follows);
  animation_speed = kind_.animation_speed;
  movespeed = kind_.movespeed;
  dir = kind_.dir;
}

void Creature::step(World& world) {
  if (world.paused()) return;
  if (kind_.habit == Habit::snaps) {
    drop(world);
  } else {
    walk(world);
  }
  if (is_below_room(world, *this)) remove();
  Hero* hero = find_bonus_hero(world);
  // Without a bonus hero the creature still moves, and is still removed below the room.
  if (hero == nullptr) return;
  if (world.overlaps(*this, *hero)) hero->hurt(world, damage_per_step);
  if (kind_.habit == Habit::snaps) snap_at(*hero);
  if (kind_.habit == Habit::follows) follow(*hero);
}

void Creature::snap_at(const Hero& hero) {
  const bool in_range = has_in_range(hero, snap_range_px);
  sprite = look(in_range);
  if (in_range) face(hero);
}

void Creature::follow(const Hero& hero) {
  close_in_on(hero, follow_range_px, follow_px_per_step);
  // Read after close_in_on, so that the look matches the speed as that call leaves it.
  sprite = look(movespeed > 0);
}

}  // namespace vusk
