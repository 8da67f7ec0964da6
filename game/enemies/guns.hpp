// When and from where an attack animation fires.
#pragma once

#include <variant>

#include "game/level/patrolling_body.hpp"
#include "game/state/frame_test.hpp"

namespace vusk {

enum class ShotNumber {
  newyorker1_fire = 74,
  grenade1_idle = 80,
  spaceman_fire = 100,
  tech_bullet = 110,
  tech_bullet2 = 111,
};

struct Shot {
  ShotNumber number = ShotNumber::newyorker1_fire;
  Point muzzle;  ///< From the shooter's origin, when it faces right.
  double speed = 6;
};

/// Fires at one moment of the animation, and starts the animation again.
struct SingleShot {
  Shot shot;
  FrameTest trigger = past_last_frame;
};

/// Fires from the rear in the middle of each pass of the animation, and from the front at its end.
struct TwoShots {
  enum class Counting {
    anew_each_attack,  ///< Both counts are tested in every step, and cleared between attacks.
    carried_on,        ///< Only the present window's is tested, and both outlast a break.
  };

  Shot rear;
  Shot front;
  FrameTest front_window;
  Counting counting{};
};

/// A melee attacker has none: its attack is only a picture, and its touch does the harm.
using Gun = std::variant<std::monostate, SingleShot, TwoShots>;

constexpr SingleShot firing(ShotNumber number, Point muzzle, double speed = 6) {
  return {{number, muzzle, speed}};
}

constexpr SingleShot throwing_grenades(double speed) {
  return {{ShotNumber::grenade1_idle, {44, 55}, speed}, past_frame(from_end(4))};
}

/// One shooter's finger on its gun.
class Trigger {
 public:
  /// Called in every step, `attacking` or not.
  void work(World& world, PatrollingBody& shooter, const Gun& gun, bool attacking);

 private:
  void work_two(World& world, const PatrollingBody& shooter, const TwoShots& gun, bool attacking);

  // Steps spent in the rear and in the front window of this pass.
  int left_attack_ = 0;
  int right_attack_ = 0;
};

}  // namespace vusk
