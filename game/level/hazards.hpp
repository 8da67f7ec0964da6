/*
 * Describes each hazard as a constant row that the one class `Hazard` plays out. A new hazard is a
 * new row: what it leaves out falls back to the defaults, which are 120 damage to either sort of
 * hero and no travel.
 */
#pragma once

#include "game/state/order.hpp"
#include "game/state/world.hpp"

namespace vusk {

struct HazardKind {
  using Type = class Hazard;

  RequiredSprite sprite;
  double animation_speed = 1;
  double damage = 120;             ///< In each step of a touch.
  double bonus_hero_damage = 120;  ///< At 0 it ignores him.
  bool travels = false;            ///< Up and down, even during a pause.
  bool flips_at_ends = false;
};

class Hazard : public Object {
 public:
  Role role() const override { return Role::hazard; }
  static constexpr int depth = depths::hazard;

  explicit Hazard(const HazardKind& kind) : kind_(kind) {}

  void create(World& world);
  void step(World& world);

 private:
  // Refers to the row without copying it, so the row must outlive the hazard, as the constants
  // below do.
  const HazardKind& kind_;
};

inline constexpr HazardKind object_danger{.sprite = sprite_danger, .bonus_hero_damage = 0};
inline constexpr HazardKind object_danger2{.sprite = sprite_danger2};
inline constexpr HazardKind object_electric{.sprite = sprite_electric, .animation_speed = 0.2};

// Ten steps of touch cost an ordinary hero 100 health, and the bonus hero 50.
inline constexpr HazardKind object_path1{
    .sprite = sprite_path1,
    .animation_speed = 0.05,
    .damage = 10,
    .bonus_hero_damage = 5,
    .travels = true,
    .flips_at_ends = true,
};

inline constexpr HazardKind object_mechanics{
    .sprite = sprite_mechanics,
    .animation_speed = 0.5,
    .damage = 100,
    .bonus_hero_damage = 0,
    .travels = true,
};

}  // namespace vusk
