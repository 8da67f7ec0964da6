// The contact rules, which every enemy follows. A kind names only where it differs.
#pragma once

#include <optional>

#include "game/level/hero.hpp"
#include "game/level/patrolling_body.hpp"
#include "game/state/frame_test.hpp"

namespace vusk {

struct Death {
  RequiredSprite sprite;
  FrameTest hold = past_last_frame;       ///< Where the corpse comes to rest.
  std::optional<FrameTest> reward;        ///< Without one, it is paid two steps after the kill.
  double speed_up = 1;                    ///< Of the animation, at the kill.
  std::optional<double> animation_speed;  ///< If the dying has a pace of its own.
  bool falls = true;
  bool weapon_drops_flesh = true;  ///< One more than the reward's.
  double blast_flesh_height = 0;
};

inline constexpr double kill_speed_up = 1.5;
inline constexpr FrameTest second_last_frame = at_frame(from_end(2));

/// Those who hover go limp in the air, and carry no extra flesh.
constexpr Death hanging(Sprite sprite, double speed_up = 1) {
  return {.sprite = sprite,
          .hold = past_frame(from_end(2)),
          .speed_up = speed_up,
          .animation_speed = 0.25,
          .falls = false,
          .weapon_drops_flesh = false};
}

inline constexpr double stomp_margin_px = 10;

struct Contact {
  double damage = 1;  ///< In each step of a touch from the side.
  double hero2_stomp_margin_px = stomp_margin_px;
  double hero1_lead_px = 0;  ///< It meets hero 1 this far ahead of where it is.
};

/// An enemy is not solid and has no health: one stomp or one weapon knocks it out.
class Enemy : public PatrollingBody {
 public:
  Role role() const override { return Role::enemy; }

 protected:
  Enemy(const Death& death, const Contact& contact) : death_(death), contact_(contact) {}

  bool alive() const { return sprite != death_.sprite; }

  /// Brings the dying animation to rest and pays the reward.
  void settle_corpse(World& world) {
    if (alive()) return;
    hold_dying_animation(world);
    pay_reward_when_due(world);
  }
  void hold_dying_animation(const World& world);
  void pay_reward_when_due(World& world);

  void meet_hero_and_weapons(World& world);
  /// Each returns whether the enemy was struck, and leaves the knock-out to the caller.
  bool meet_hero(World& world);
  bool meet_weapon(World& world);
  void knock_out(World& world);

  void remove_if_left_behind(const World& world);

 private:
  const Death& death_;
  const Contact& contact_;
  int score_count_ = 0;  ///< Steps since the kill, until the reward is paid.
  bool reward_paid_ = false;
};

}  // namespace vusk
