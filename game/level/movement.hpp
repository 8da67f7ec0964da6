// How bodies fall and meet the walls.
#pragma once

#include "game/state/world.hpp"

namespace vusk {

inline constexpr double fall_cap_px_per_step = 10;

/// The cap is tested before the gravity is added, so a fall may end up a little faster.
inline void fall(double& vsp, double grav) {
  if (less(vsp, fall_cap_px_per_step)) vsp += grav;
}

/// Moves a body by `speed` along an axis, keeping `skin` pixels from the wall ahead. If that way is
/// blocked it creeps up to the wall a pixel at a time instead, `speed` becomes 0, and the result is
/// true. A creep goes no further than the speed would have, or a body that grazes a ceiling could
/// creep for ever.
inline bool move_until_wall(const World& world, Instance& body, Point axis, double& speed,
                            double skin = 0) {
  const Point pixel = axis * sign(speed);
  const Box probe = world.mask_of(body).moved(pixel * skin);
  if (!world.is_walled(probe.moved(axis * speed))) {
    body.move_to(body.position() + axis * speed);
    return false;
  }
  double crept = 0;
  while (less(crept, std::abs(speed)) && !world.is_walled(probe.moved(pixel * (crept + 1))))
    ++crept;
  body.move_to(body.position() + pixel * crept);
  speed = 0;
  return true;
}

inline constexpr Point sideways{1, 0};
inline constexpr Point downward{0, 1};

inline bool is_below_room(const World& world, const Instance& body, double margin = 0) {
  return greater(body.y, world.map().size.height + margin);
}

/// How far below the room a hero or a thrown thing is given up.
inline constexpr double out_of_sight_px = 100;

inline double distance_in_x(const Instance& a, const Instance& b) { return std::abs(a.x - b.x); }

}  // namespace vusk
