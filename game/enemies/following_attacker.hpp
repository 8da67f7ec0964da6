#pragma once

#include "game/enemies/enemy.hpp"
#include "game/enemies/guns.hpp"

namespace vusk {

struct FollowingAttackerKind {
  using Type = class FollowingAttacker;

  EraChapter chapter;
  RequiredSprite<"walk"> walk;
  RequiredSprite<"idle"> idle;
  RequiredSprite<"attack"> attack;
  double movespeed = 3;
  double animation_speed = 0;
  double attack_animation_speed = 0.1;  ///< It keeps this pace from its first attack on.
  double stop_distance_px = 400;
  double range_px = 750;
  Gun gun;
  Death death;
  Contact contact;
};

/// Walks up to a set distance from the hero, and attacks unless he is above it or far below.
class FollowingAttacker : public Enemy {
 public:
  explicit FollowingAttacker(const FollowingAttackerKind& kind);

  void step(World& world);

 private:
  void approach(const Hero* hero);
  void choose_sprite(const World& world);

  const FollowingAttackerKind& kind_;
  Trigger trigger_;
};

}  // namespace vusk
