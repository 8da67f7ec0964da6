#pragma once

#include "game/level/movement.hpp"
#include "names/rooms/start.hpp"

namespace vusk {

/// The body of a hero, in a level or in the title's parade.
struct JumpingBody : Object {
  static constexpr double grav = 1;
  static constexpr double skin_px = 8;
  static constexpr double leaves_past_edge_px = 20;

  bool has_left_title(const World& world) const {
    return world.room() == rooms::start && greater(x, world.global.ww + leaves_past_edge_px);
  }

  void probe_ground(const World& world) {
    grounded = world.is_walled(world.mask_of(*this).moved(downward));
    if (grounded) air_jump_used = false;
  }

  void jump_from_ground(bool wanted, double jumpspeed) {
    if (grounded) vsp = wanted ? -jumpspeed : 0;
  }

  /// Whether it was made: there is one for each time in the air.
  bool jump_in_air(bool wanted, double speed) {
    if (!wanted || grounded || air_jump_used) return false;
    vsp = -speed;
    air_jump_used = true;
    return true;
  }

  void move(const World& world) {
    move_until_wall(world, *this, sideways, hsp, skin_px);
    move_until_wall(world, *this, downward, vsp);
  }

  double hsp = 0;
  double vsp = 0;
  bool grounded = false;
  bool air_jump_used = false;
};

}  // namespace vusk
