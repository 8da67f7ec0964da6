#pragma once

#include <array>
#include <optional>

#include "game/enemies/enemy.hpp"
#include "game/enemies/guns.hpp"

namespace vusk {

/// The attack sprite shown to each of heroes 1 to 5.
using AttackSprites = std::array<Sprite, 5>;

constexpr AttackSprites at_every_hero(Sprite sprite) {
  return {sprite, sprite, sprite, sprite, sprite};
}

struct StationaryAttackerKind {
  using Type = class StationaryAttacker;

  EraChapter chapter;
  RequiredSprite<"idle"> idle;
  AttackSprites attack{};
  double range_px = 258;
  double animation_speed = 0;
  std::optional<double> attack_animation_speed;  ///< It is kept after the attack,
  bool calms_down = false;                       ///< unless the attacker does this.
  Gun gun;
  bool floats = false;
  /// No wall turns it, and its corpse is cleared before the contact rules, like a walker's.
  bool rooted = false;
  Death death;
  Contact contact;
};

/// Stands where it was placed, and attacks while the hero is in range, at whatever height.
class StationaryAttacker : public Enemy {
 public:
  explicit StationaryAttacker(const StationaryAttackerKind& kind);

  void step(World& world);

 private:
  void watch(const Hero* hero);

  const StationaryAttackerKind& kind_;
  Trigger trigger_;
};

}  // namespace vusk
