#pragma once

#include <optional>

#include "game/state/order.hpp"
#include "game/state/world.hpp"

namespace vusk {

struct WeaponKind {
  using Type = class Weapon;

  RequiredSprite<"sprite"> sprite;
  Sound sound = sound_throw;
  Point appears_at{60, -60};  ///< From the hero's feet, when he faces right.
  double movespeed = 0;       ///< 0 for a blast, which stays where it is.
  double animation_speed = 0.2;
  std::optional<int> last_frame;             ///< A thrown weapon stays on it; a blast ends there.
  void (*shatter)(World&, Point) = nullptr;  ///< What is seen where it is spent on an enemy.
};

/// A weapon tests nothing: each enemy looks for the weapons.
class Weapon : public Object {
 public:
  static constexpr int depth = depths::effect;
  static constexpr bool findable = true;

  explicit Weapon(const WeaponKind& row) : kind(row) {}

  void create(World& world);
  void step(World& world);

  bool is_blast() const { return kind.movespeed == 0; }
  /// It has killed an enemy there. A blast goes on; thrown weapons of its kind all vanish.
  void spend(World& world, Point at) const;

  const WeaponKind& kind;

 private:
  void fly(const World& world);

  double vsp_ = -2;
};

void shatter_bone(World& world, Point at);
void shatter_barrel(World& world, Point at);

inline constexpr WeaponKind object_player2_fire{
    .sprite = sprite_player2_fire,
    .movespeed = 10,
    .shatter = shatter_bone,
};

inline constexpr WeaponKind object_player4_fire{
    .sprite = sprite_player4_fire,
    .movespeed = 9,
    .last_frame = 10,
    .shatter = shatter_barrel,
};

inline constexpr WeaponKind object_player5_fire{
    .sprite = sprite_player5_fire,
    .sound = sound_electricity,
    .appears_at = {60, -150},
    .animation_speed = 0.5,
    .last_frame = 35,
};

}  // namespace vusk
