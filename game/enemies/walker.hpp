#pragma once

#include "game/enemies/enemy.hpp"

namespace vusk {

struct WalkerKind {
  using Type = class Walker;

  EraChapter chapter;
  RequiredSprite<"walk"> walk;
  double movespeed = 0;
  double animation_speed = 0;
  bool floats = false;  ///< It keeps the height at which it was placed.
  bool starts_left = false;
  Death death;
  Contact contact;
};

/// Patrols between walls, and takes no notice of the hero.
class Walker : public Enemy {
 public:
  explicit Walker(const WalkerKind& kind);

  void step(World& world);
};

}  // namespace vusk
