/*
 * Turns the frames of an attack animation into shots. The shooter calls `Trigger::work` in its
 * step, the gun's type decides which frames count, and `fire` creates the shot at the muzzle,
 * mirrored by the shooter's direction. A gun without shots matches neither type and does nothing.
 */
#include "game/enemies/guns.hpp"

#include "game/enemies/shots.hpp"

namespace vusk {
namespace {

Instance& create_shot(World& world, ShotNumber number, Point at) {
  switch (number) {
    case ShotNumber::grenade1_idle: return world.create(object_grenade1_idle, at);
    case ShotNumber::spaceman_fire: return world.create(object_spaceman_fire, at);
    case ShotNumber::tech_bullet: return world.create(object_tech_bullet, at);
    case ShotNumber::tech_bullet2: return world.create(object_tech_bullet2, at);
    // This leaves the switch for the return below, which also serves a number outside the list.
    case ShotNumber::newyorker1_fire: break;
  }
  return world.create(object_newyorker1_fire, at);
}

void fire(World& world, const PatrollingBody& shooter, const Shot& shot) {
  const double dir = shooter.dir;
  Instance& fired = create_shot(world, shot.number,
                                shooter.position() + Point{shot.muzzle.x * dir, shot.muzzle.y});
  // One degree off the level, which lifts the shot a little on either side.
  fired.motion.speed = shot.speed * dir;
  fired.motion.set_direction(dir);
  if (shot.number != ShotNumber::grenade1_idle) fired.facing = dir;
}

bool is_in_rear_window(const World& world, const Instance& shooter) {
  const int count = world.frame_count(shooter);
  // For an animation of 10 frames, the window lies between frames 4 and 6.
  return between(count - 6, shooter.frame, count - 4);
}

}  // namespace

void Trigger::work(World& world, PatrollingBody& shooter, const Gun& gun, bool attacking) {
  if (const auto* two = std::get_if<TwoShots>(&gun)) work_two(world, shooter, *two, attacking);
  const auto* single = std::get_if<SingleShot>(&gun);
  if (single != nullptr && attacking && single->trigger.holds(world, shooter)) {
    // Starting again takes the animation out of the trigger's frames, so that one pass gives one
    // shot.
    shooter.frame = 0;
    fire(world, shooter, single->shot);
  }
}

void Trigger::work_two(World& world, const PatrollingBody& shooter, const TwoShots& gun,
                       bool attacking) {
  const bool anew = gun.counting == TwoShots::Counting::anew_each_attack;
  // Carried-on counts must skip the clearing below while there is no attack, or they would not
  // outlast the break.
  if (!attacking && !anew) return;
  const bool rear = attacking && is_in_rear_window(world, shooter);
  const bool front = attacking && gun.front_window.holds(world, shooter);
  if (rear) {
    ++left_attack_;
  } else if (front) {
    ++right_attack_;
  } else {
    left_attack_ = right_attack_ = 0;
  }
  // A window can last several steps, with counts of 1, 2, 3; testing for 1 fires only on the first
  // of them.
  if (left_attack_ == 1 && (rear || anew)) {
    fire(world, shooter, gun.rear);
  } else if (right_attack_ == 1 && (front || anew)) {
    fire(world, shooter, gun.front);
  }
}

}  // namespace vusk
