#pragma once

#include "game/level/movement.hpp"

namespace vusk {

/// Within this distance of the hero, enemies and creatures cannot tell which side he is on.
inline constexpr double blind_spot_px = 5;

/// The body of an enemy or a bonus creature: it falls, and walks until a wall turns it round.
/// Nothing stops it at a ledge.
struct PatrollingBody : Object {
  static constexpr double usual_gravity = 0.2;

  void walk(const World& world) {
    double hsp = dir * movespeed;
    if (move_until_wall(world, *this, sideways, hsp)) turn();
    drop(world);
  }

  /// The falling alone, for a body that stays where it is.
  void drop(const World& world) {
    fall(vsp, grav);
    move_until_wall(world, *this, downward, vsp);
  }

  /// The facing is negated, never set: some creatures are drawn looking left.
  void turn() {
    dir = -dir;
    facing = -facing;
  }

  void face(const Instance& hero) {
    if (sign(hero.x - x) == -dir) turn();
  }

  bool has_in_range(const Instance& hero, double range) const {
    return between(blind_spot_px, distance_in_x(*this, hero), range);
  }

  /// Heads for a hero in range, and stands once he is in its blind spot. Returns false, having
  /// changed nothing, if he is neither.
  bool close_in_on(const Instance& hero, double range, double speed) {
    if (has_in_range(hero, range)) {
      movespeed = speed;
      face(hero);
      return true;
    }
    const bool arrived = less(distance_in_x(*this, hero), blind_spot_px);
    if (arrived) movespeed = 0;
    return arrived;
  }

  double grav = usual_gravity;
  double vsp = 0;
  double dir = 1;  ///< 1 right, -1 left; 0 for a corpse.
  double movespeed = 0;
};

}  // namespace vusk
